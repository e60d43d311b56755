#pragma once

#include "CoreMinimal.h"
#include "UObject/ScriptStruct.h"

// The engine's math structures, reflected under /Script/CoreUObject with their members as
// properties, so reflected properties and parameters may be of these types.
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector2D>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector3f>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector4>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FRotator>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FQuat>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FTransform>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FColor>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FLinearColor>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FIntPoint>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FIntRect>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FIntVector>();
