#pragma once

#include "CoreTypes.h"

// The fatal errors of the containers, kept out of line so that the checks stay small.

[[noreturn]] CORE_API void CoreArrayIndexOutOfBounds(int32 Index, int32 Num);
[[noreturn]] CORE_API void CoreArrayRangeOutOfBounds(int32 Index, int32 Count, int32 Num);
[[noreturn]] CORE_API void CoreContainerFatal(const char* What);

/** Counts and sizes are never negative; a negative one is a caller's arithmetic error. */
FORCEINLINE void CoreArrayCheckCount(int32 Count)
{
	if (Count < 0) [[unlikely]]
	{
		CoreContainerFatal("negative element count passed to an array");
	}
}
