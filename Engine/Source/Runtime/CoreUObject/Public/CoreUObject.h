#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ScriptCall.h"
#include "UObject/GCObject.h"
#include "UObject/ReferenceCollector.h"
#include "UObject/GarbageCollection.h"
