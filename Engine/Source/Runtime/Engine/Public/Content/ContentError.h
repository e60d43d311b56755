#pragma once

#include "CoreMinimal.h"

// What stopped the load of a content file, and where: the file, the line and what went wrong.
struct ENGINE_API FContentError
{
	// The file as the user knows it, relative to the project directory where it lies under it.
	FString File;

	// 1-based; 0 when the error concerns the file as a whole.
	int32 Line = 0;

	FString Message;

	static FContentError At(const FString& File, int32 Line, const FString& Message);

	// "File:Line: Message", or "File: Message" without a line.
	FString ToString() const;
};
