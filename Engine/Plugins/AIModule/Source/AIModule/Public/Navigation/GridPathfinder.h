#pragma once

#include "CoreMinimal.h"

class FNavigationGrid;

// Paths over a navigation grid: A* over the cells with eight neighbours (a diagonal step only
// where both cells beside it are walkable, so no corner is cut), then smoothed by keeping only the
// points that the straight line from the last kept point cannot reach.
class AIMODULE_API FGridPathfinder
{
public:
	// How far a goal off the walkable area may lie and still be reached: the path then ends at the
	// walkable point nearest to it.
	static constexpr double GoalProjectionDistance = 500.0;

	// The points from Start (excluded) to the goal (included), at Start's height; false when the goal
	// cannot be reached.
	static bool FindPath(const FNavigationGrid& Grid, const FVector& Start, const FVector& Goal, TArray<FVector>& OutPoints);

private:
	static bool SearchCells(const FNavigationGrid& Grid, const FIntPoint& From, const FIntPoint& To, TArray<FIntPoint>& OutCells);
	static void Smooth(const FNavigationGrid& Grid, const FVector& Start, TArray<FVector>& InOutPoints);
};
