/*
 * Finds the highest frame among calls and inputs, without relying on their order.
 */
#include "Content/LevelTimeline.h"

int32 FLevelTimeline::LastEntryFrame() const
{
	int32 Last = 0;
	for (const FTimelineCall& Call : Calls)
	{
		Last = FMath::Max(Last, Call.Frame);
	}
	for (const FTimelineInput& Input : Inputs)
	{
		Last = FMath::Max(Last, Input.Frame);
	}
	return Last;
}
