#pragma once

#include "CoreMinimal.h"
#include "Content/PropertyAssignment.h"

// A parsed data asset file: its class and property values.
struct FDataAssetDescription
{
	FString File;
	FString ClassPath;
	int32 ClassLine = 0;
	TArray<FPropertyAssignment> Properties;
};
