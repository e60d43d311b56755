#pragma once

#include "CoreMinimal.h"

// Where a segment first meets an axis-aligned box.
struct FLineBoxHit
{
	// 0 at the segment's start, 1 at its end.
	double Time = 0.0;

	// The outward normal of the face the segment enters by; for a start inside the box, the
	// direction opposite to the segment's.
	FVector Normal;

	bool bStartInside = false;

	// False when the segment misses the box. A flat box (a ground plane) is met like any other.
	static bool Find(const FBox& Box, const FVector& Start, const FVector& End, FLineBoxHit& OutHit);
};
