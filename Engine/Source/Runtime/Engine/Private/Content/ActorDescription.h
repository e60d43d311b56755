/*
 * Holds one actor block of a level as plain values: its names, transform, property assignments and
 * nested component blocks.
 */
#pragma once

#include "CoreMinimal.h"
#include "Content/ComponentDescription.h"
#include "Content/PropertyAssignment.h"
#include "Content/TransformDescription.h"

// "Actor <Name> <ClassPath>" ... "End" in a level.
struct FActorDescription
{
	int32 Line = 0;
	FString Name;
	FString ClassPath;
	FTransformDescription Transform;
	TArray<FPropertyAssignment> Properties;
	TArray<FComponentDescription> Components;
};
