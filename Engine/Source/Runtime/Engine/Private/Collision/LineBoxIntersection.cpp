/*
 * Finds where a segment enters a box by clipping it against the pair of faces on each axis. The
 * latest entry and the earliest exit bound the part inside.
 */
#include "Collision/LineBoxIntersection.h"

bool FLineBoxHit::Find(const FBox& Box, const FVector& Start, const FVector& End, FLineBoxHit& OutHit)
{
	const FVector Delta = End - Start;
	double Entry = -UE_BIG_NUMBER;
	double Exit = UE_BIG_NUMBER;
	int32 EntryAxis = INDEX_NONE;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const double From = Start[Axis];
		const double Step = Delta[Axis];
		if (FMath::Abs(Step) < UE_DOUBLE_SMALL_NUMBER)
		{
			// Parallel to this pair of faces: inside the slab or never.
			if (From < Box.Min[Axis] || From > Box.Max[Axis])
			{
				return false;
			}
			continue;
		}
		// From -10 with a step of 20, a box from -5 to 5 gives Near 0.25 and Far 0.75.
		const double Near = ((Step > 0.0 ? Box.Min[Axis] : Box.Max[Axis]) - From) / Step;
		const double Far = ((Step > 0.0 ? Box.Max[Axis] : Box.Min[Axis]) - From) / Step;
		if (Near > Entry)
		{
			Entry = Near;
			EntryAxis = Axis;
		}
		Exit = FMath::Min(Exit, Far);
	}
	// Entry equal to Exit still counts, which lets a flat box be hit.
	if (Entry > Exit || Exit < 0.0 || Entry > 1.0)
	{
		return false;
	}
	if (Entry < 0.0 || EntryAxis == INDEX_NONE)
	{
		OutHit.Time = 0.0;
		OutHit.Normal = -Delta.GetSafeNormal();
		OutHit.bStartInside = true;
		return true;
	}
	OutHit.Time = Entry;
	OutHit.Normal = FVector::ZeroVector;
	// Points against the travel along the entry axis.
	OutHit.Normal[EntryAxis] = Delta[EntryAxis] > 0.0 ? -1.0 : 1.0;
	OutHit.bStartInside = false;
	return true;
}
