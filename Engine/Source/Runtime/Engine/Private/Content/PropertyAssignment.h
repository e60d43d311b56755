#pragma once

#include "CoreMinimal.h"

// "Set Name=Value": a property by name and its value in the engine's text form.
struct FPropertyAssignment
{
	int32 Line = 0;
	FString Name;
	FString Value;
};
