#pragma once

#include "CoreMinimal.h"

class AActor;
class UWorld;

// The walkable area of a world around an agent, as a grid of square cells: a cell is walkable when
// its centre lies over ground and outside every obstacle grown by the agent's radius. Ground is a
// blocking primitive whose top is no higher than a step above the agent; an obstacle is one that
// rises above that and reaches into the agent's height. The agent's own primitives are neither.
class AIMODULE_API FNavigationGrid
{
public:
	struct FAgent
	{
		FVector Location;
		const AActor* Self = nullptr;
		double Radius = 35.0;
		double Height = 180.0;
		double MaxStepHeight = 45.0;
	};

	static constexpr double DefaultCellSize = 25.0;

	// Reads the world's primitives as they are now.
	static FNavigationGrid Build(const UWorld& World, const FAgent& Agent, double CellSize = DefaultCellSize);

	bool IsEmpty() const;
	int32 NumX() const;
	int32 NumY() const;
	bool IsWalkable(int32 X, int32 Y) const;

	// The cell holding Location; false outside the grid.
	bool CellAt(const FVector& Location, FIntPoint& OutCell) const;
	FVector CellCentre(const FIntPoint& Cell, double Z) const;

	// The walkable cell nearest to Location within MaxDistance (horizontally); false when none.
	bool NearestWalkable(const FVector& Location, double MaxDistance, FIntPoint& OutCell) const;

	// Whether the straight segment between the two points crosses only walkable cells.
	bool IsSegmentWalkable(const FVector& From, const FVector& To) const;

private:
	FBox Area;
	double CellSize = DefaultCellSize;
	int32 SizeX = 0;
	int32 SizeY = 0;
	TArray<bool> Walkable;
};
