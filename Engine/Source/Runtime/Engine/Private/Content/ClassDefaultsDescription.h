#pragma once

#include "CoreMinimal.h"
#include "Content/PropertyAssignment.h"

// "Defaults <ClassPath>" ... "End": values for a class's defaults, which every object of the class
// made afterwards starts from, as a Blueprint's defaults do.
struct FClassDefaultsDescription
{
	int32 Line = 0;
	FString ClassPath;
	TArray<FPropertyAssignment> Properties;
};
