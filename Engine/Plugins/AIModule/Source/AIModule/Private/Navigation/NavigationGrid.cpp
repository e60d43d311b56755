/*
 * Turns the blocking primitives of a world into a flat grid of walkable and unwalkable cells, and
 * answers queries on it. Build sorts the primitives' bounding boxes into ground and obstacles
 * relative to the agent, sizes the grid to the union of the ground boxes, then tests each cell's
 * centre against both lists. Cells lie row by row, and the queries share that layout with Area.Min
 * as the corner of cell (0, 0). Height matters only while boxes are sorted; the queries compare X
 * and Y alone.
 */
#include "Navigation/NavigationGrid.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	struct FWorldShapes
	{
		TArray<FBox> Ground;
		TArray<FBox> Obstacles;
	};

	FWorldShapes GatherShapes(const UWorld& World, const FNavigationGrid::FAgent& Agent)
	{
		FWorldShapes Shapes;
		// For an agent at Z 100 with the default sizes, StepTop is 145 and HeadTop 280. A box
		// topping out at 145 is ground, one from 120 to 200 is an obstacle, and one starting at
		// 280 goes in neither list.
		const double StepTop = Agent.Location.Z + Agent.MaxStepHeight;
		const double HeadTop = Agent.Location.Z + Agent.Height;
		TArray<UPrimitiveComponent*> Primitives;
		for (const ULevel* Level : World.GetLevels())
		{
			for (const AActor* Actor : Level->Actors)
			{
				if (!IsValid(Actor) || Actor == Agent.Self)
				{
					continue;
				}
				Actor->GetComponents(Primitives);
				for (const UPrimitiveComponent* Primitive : Primitives)
				{
					if (!Primitive->IsRegistered() || !Primitive->IsQueryCollisionEnabled() ||
					    Primitive->GetCollisionResponseToChannel(ECC_Pawn) != ECR_Block)
					{
						continue;
					}
					const FBox Box = Primitive->Bounds.GetBox();
					if (Box.Max.Z <= StepTop)
					{
						Shapes.Ground.Add(Box);
					}
					else if (Box.Min.Z < HeadTop)
					{
						// Growing the box lets later tests treat the agent as a point: with radius
						// 35, a box from X 100 to 200 blocks centres from 65 to 235.
						Shapes.Obstacles.Add(Box.ExpandBy(FVector(Agent.Radius, Agent.Radius, 0.0)));
					}
				}
			}
		}
		return Shapes;
	}

	bool IsOverAny(const TArray<FBox>& Boxes, const FVector& Point)
	{
		for (const FBox& Box : Boxes)
		{
			if (Point.X >= Box.Min.X && Point.X <= Box.Max.X && Point.Y >= Box.Min.Y && Point.Y <= Box.Max.Y)
			{
				return true;
			}
		}
		return false;
	}
}

FNavigationGrid FNavigationGrid::Build(const UWorld& World, const FAgent& Agent, double InCellSize)
{
	const FWorldShapes Shapes = GatherShapes(World, Agent);
	FNavigationGrid Grid;
	Grid.CellSize = InCellSize;
	for (const FBox& Ground : Shapes.Ground)
	{
		Grid.Area += Ground;
	}
	if (!Grid.Area.IsValid)
	{
		return Grid;
	}
	// Rounding up covers a partial last cell: 110 units at cell size 25 give 5 cells. The minimum
	// of 1 keeps a row for ground of no width.
	Grid.SizeX = FMath::Max(1, int32(FMath::CeilToDouble(Grid.Area.GetSize().X / InCellSize)));
	Grid.SizeY = FMath::Max(1, int32(FMath::CeilToDouble(Grid.Area.GetSize().Y / InCellSize)));
	Grid.Walkable.SetNumZeroed(Grid.SizeX * Grid.SizeY);
	for (int32 Y = 0; Y < Grid.SizeY; ++Y)
	{
		for (int32 X = 0; X < Grid.SizeX; ++X)
		{
			const FVector Centre = Grid.CellCentre(FIntPoint(X, Y), 0.0);
			Grid.Walkable[Y * Grid.SizeX + X] = IsOverAny(Shapes.Ground, Centre) && !IsOverAny(Shapes.Obstacles, Centre);
		}
	}
	return Grid;
}

bool FNavigationGrid::IsEmpty() const
{
	return Walkable.IsEmpty();
}

int32 FNavigationGrid::NumX() const
{
	return SizeX;
}

int32 FNavigationGrid::NumY() const
{
	return SizeY;
}

bool FNavigationGrid::IsWalkable(int32 X, int32 Y) const
{
	return X >= 0 && Y >= 0 && X < SizeX && Y < SizeY && Walkable[Y * SizeX + X];
}

bool FNavigationGrid::CellAt(const FVector& Location, FIntPoint& OutCell) const
{
	if (IsEmpty())
	{
		return false;
	}
	// Flooring, not truncating, keeps points before the near edge out: 10 units short of it gives
	// -0.4, which floors to -1 instead of becoming cell 0.
	const int32 X = int32(FMath::FloorToDouble((Location.X - Area.Min.X) / CellSize));
	const int32 Y = int32(FMath::FloorToDouble((Location.Y - Area.Min.Y) / CellSize));
	// A point on the far edge belongs to the last cell.
	OutCell = FIntPoint(X == SizeX && Location.X <= Area.Max.X ? X - 1 : X, Y == SizeY && Location.Y <= Area.Max.Y ? Y - 1 : Y);
	return OutCell.X >= 0 && OutCell.Y >= 0 && OutCell.X < SizeX && OutCell.Y < SizeY;
}

FVector FNavigationGrid::CellCentre(const FIntPoint& Cell, double Z) const
{
	return FVector(Area.Min.X + (Cell.X + 0.5) * CellSize, Area.Min.Y + (Cell.Y + 0.5) * CellSize, Z);
}

bool FNavigationGrid::NearestWalkable(const FVector& Location, double MaxDistance, FIntPoint& OutCell) const
{
	// Starting from the limit makes one comparison serve for both range and nearness. On equal
	// distances the later cell wins, and OutCell stays untouched when nothing is found.
	double BestDistanceSquared = FMath::Square(MaxDistance);
	bool bFound = false;
	for (int32 Y = 0; Y < SizeY; ++Y)
	{
		for (int32 X = 0; X < SizeX; ++X)
		{
			if (!Walkable[Y * SizeX + X])
			{
				continue;
			}
			const double DistanceSquared = FVector::DistSquared2D(CellCentre(FIntPoint(X, Y), 0.0), Location);
			if (DistanceSquared <= BestDistanceSquared)
			{
				BestDistanceSquared = DistanceSquared;
				OutCell = FIntPoint(X, Y);
				bFound = true;
			}
		}
	}
	return bFound;
}

bool FNavigationGrid::IsSegmentWalkable(const FVector& From, const FVector& To) const
{
	// Samples a quarter cell apart cannot step over a whole cell.
	const double Length = FVector::Dist2D(From, To);
	// A length of 100 with cells of 25 gives 16 steps and 17 samples, both ends included. At least
	// one step avoids dividing by zero when the points coincide.
	const int32 Steps = FMath::Max(1, int32(FMath::CeilToDouble(Length / (CellSize * 0.25))));
	for (int32 Step = 0; Step <= Steps; ++Step)
	{
		FIntPoint Cell;
		const FVector Point = From + (To - From) * (double(Step) / Steps);
		if (!CellAt(Point, Cell) || !IsWalkable(Cell.X, Cell.Y))
		{
			return false;
		}
	}
	return true;
}
