#pragma once

#include "CoreTypes.h"

/**
 * The process's monotonic clock. Seconds and cycles count from an arbitrary origin fixed at the
 * first call; only differences mean anything. A cycle is one nanosecond here.
 */
struct CORE_API FPlatformTime
{
	/** Seconds since the origin, with sub-microsecond resolution. */
	static double Seconds();

	/** Cycles since the origin, truncated to 32 bits (wraps after about 4.3 seconds). */
	static uint32 Cycles();

	/** Cycles since the origin. */
	static uint64 Cycles64();

	static double GetSecondsPerCycle();
	static double GetSecondsPerCycle64();

	/** Converts a difference of Cycles64 values to seconds or milliseconds. */
	static double ToSeconds64(uint64 Cycles);
	static double ToMilliseconds64(uint64 Cycles);
};
