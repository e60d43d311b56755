/*
 * Counts timer callbacks by entry point, stamps them with the clock world's time, and can hold
 * back the probe's final destruction.
 */
#include "TimerProbe.h"

#include "Engine/World.h"

void UTimerProbe::OnTimerMethod()
{
	++MethodCalls;
	RecordTime();
}

void UTimerProbe::OnTimerFunction()
{
	++FunctionCalls;
	RecordTime();
}

void UTimerProbe::OnProtectedTimerFunction()
{
	++FunctionCalls;
	RecordTime();
}

bool UTimerProbe::IsReadyForFinishDestroy()
{
	return !bHoldFinishDestroy && Super::IsReadyForFinishDestroy();
}

void UTimerProbe::RecordTime()
{
	if (ClockWorld)
	{
		CallTimes.Add(ClockWorld->GetTimeSeconds());
	}
}
