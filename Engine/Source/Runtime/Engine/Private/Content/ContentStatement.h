#pragma once

#include "CoreMinimal.h"

// One statement of a content file: the keyword that starts its line and the text after it.
struct FContentStatement
{
	int32 Line = 0;
	FString Keyword;

	// Trimmed; empty when the keyword stands alone.
	FString Rest;
};
