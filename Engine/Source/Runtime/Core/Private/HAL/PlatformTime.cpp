/*
 * Measures time as nanoseconds on a steady clock, counted from the first use in this process; one
 * cycle is one nanosecond.
 */
#include "HAL/PlatformTime.h"

#include <chrono>

namespace
{
	using FClock = std::chrono::steady_clock;

	FClock::time_point GetOrigin()
	{
		static const FClock::time_point Origin = FClock::now();
		return Origin;
	}

	constexpr double SecondsPerCycle = 1.0e-9;
}

double FPlatformTime::Seconds()
{
	return static_cast<double>(Cycles64()) * SecondsPerCycle;
}

uint32 FPlatformTime::Cycles()
{
	// Keeps the low 32 bits, which wrap after about 4.29 seconds; longer spans need Cycles64.
	return static_cast<uint32>(Cycles64());
}

uint64 FPlatformTime::Cycles64()
{
	// Fetched before the clock is read again; otherwise the first call could see a negative span,
	// which would turn into a huge unsigned value.
	const FClock::time_point Origin = GetOrigin();
	const auto Elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(FClock::now() - Origin);
	return static_cast<uint64>(Elapsed.count());
}

double FPlatformTime::GetSecondsPerCycle()
{
	return SecondsPerCycle;
}

double FPlatformTime::GetSecondsPerCycle64()
{
	return SecondsPerCycle;
}

double FPlatformTime::ToSeconds64(uint64 Cycles)
{
	return static_cast<double>(Cycles) * SecondsPerCycle;
}

double FPlatformTime::ToMilliseconds64(uint64 Cycles)
{
	return static_cast<double>(Cycles) * SecondsPerCycle * 1000.0;
}
