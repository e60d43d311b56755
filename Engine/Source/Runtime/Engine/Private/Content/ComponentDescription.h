#pragma once

#include "CoreMinimal.h"
#include "Content/PropertyAssignment.h"
#include "Content/TransformDescription.h"

// "Component <Name> <ClassPath>" ... "End" inside an actor.
struct FComponentDescription
{
	int32 Line = 0;
	FString Name;
	FString ClassPath;

	// "Root": becomes the actor's root component.
	bool bIsRoot = false;
	int32 RootLine = 0;

	// "Attach <Parent>": empty for the default (the actor's root); "Root" or an earlier component.
	FString AttachParent;
	int32 AttachLine = 0;

	FTransformDescription Transform;
	TArray<FPropertyAssignment> Properties;
};
