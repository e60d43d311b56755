#pragma once

#include "CoreMinimal.h"

// "Name=Value" or "Name=@Result[.Field]" in a timeline call.
struct FCallArgumentDescription
{
	FString Name;

	// The text form of the value; empty for a reference.
	FString Value;

	bool bIsReference = false;
	FString ReferencedResult;

	// Empty when the whole result is meant.
	FString ReferencedField;
};
