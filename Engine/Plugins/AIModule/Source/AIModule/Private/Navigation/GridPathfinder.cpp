/*
 * Finds a walking path over a navigation grid and returns it as few world points. Both ends are
 * first mapped to walkable cells, then A* over the eight neighbours of each cell yields a chain of
 * cells, whose centres are finally thinned out to the corners that matter. The points exclude the
 * start and take its height, so the path is planar.
 */
#include "Navigation/GridPathfinder.h"

#include "Navigation/NavigationGrid.h"

#include <queue>
#include <vector>

namespace
{
	struct FOpenCell
	{
		double Estimate;
		int32 Index;
		// std::greater calls this operator, which turns the priority queue into one that yields
		// the lowest estimate first.
		bool operator>(const FOpenCell& Other) const { return Estimate > Other.Estimate; }
	};

	// Octile distance, in cells: exact on an open grid, so A* stays optimal.
	double Heuristic(const FIntPoint& A, const FIntPoint& B)
	{
		const double DX = FMath::Abs(double(A.X - B.X));
		const double DY = FMath::Abs(double(A.Y - B.Y));
		// For offsets of 5 and 3 this gives 5 + 0.414 * 3 = 6.24, the same as three diagonal steps
		// and two straight ones.
		return FMath::Max(DX, DY) + (UE_DOUBLE_SQRT_2 - 1.0) * FMath::Min(DX, DY);
	}

	// Prefers the cell that holds the location; if that is blocked or off the grid, takes the
	// nearest walkable one within MaxDistance, and fails if there is none.
	bool EndCell(const FNavigationGrid& Grid, const FVector& Location, double MaxDistance, FIntPoint& OutCell)
	{
		if (Grid.CellAt(Location, OutCell) && Grid.IsWalkable(OutCell.X, OutCell.Y))
		{
			return true;
		}
		return Grid.NearestWalkable(Location, MaxDistance, OutCell);
	}
}

bool FGridPathfinder::FindPath(const FNavigationGrid& Grid, const FVector& Start, const FVector& Goal, TArray<FVector>& OutPoints)
{
	OutPoints.Reset();
	FIntPoint StartCell;
	FIntPoint GoalCell;
	if (!EndCell(Grid, Start, GoalProjectionDistance, StartCell) || !EndCell(Grid, Goal, GoalProjectionDistance, GoalCell))
	{
		return false;
	}
	TArray<FIntPoint> Cells;
	if (!SearchCells(Grid, StartCell, GoalCell, Cells))
	{
		return false;
	}
	// Cell 0 is where the path starts, so it is skipped. If both ends share a cell, no points are
	// added here.
	for (int32 Index = 1; Index < Cells.Num(); ++Index)
	{
		OutPoints.Add(Grid.CellCentre(Cells[Index], Start.Z));
	}
	// The goal itself when it lies on the walkable area, else the centre of the cell nearest to it.
	FIntPoint CellOfGoal;
	const bool bGoalWalkable = Grid.CellAt(Goal, CellOfGoal) && CellOfGoal == GoalCell;
	const FVector End = bGoalWalkable ? FVector(Goal.X, Goal.Y, Start.Z) : Grid.CellCentre(GoalCell, Start.Z);
	// With an unwalkable goal the last point is already the goal cell's centre, so End would
	// duplicate it unless the list is empty.
	if (OutPoints.IsEmpty() || bGoalWalkable)
	{
		OutPoints.Add(End);
	}
	Smooth(Grid, Start, OutPoints);
	return true;
}

bool FGridPathfinder::SearchCells(const FNavigationGrid& Grid, const FIntPoint& From, const FIntPoint& To, TArray<FIntPoint>& OutCells)
{
	const int32 Width = Grid.NumX();
	const int32 Count = Width * Grid.NumY();
	TArray<double> Cost;
	Cost.Init(UE_DOUBLE_BIG_NUMBER, Count);
	TArray<int32> Parent;
	Parent.Init(INDEX_NONE, Count);
	std::priority_queue<FOpenCell, std::vector<FOpenCell>, std::greater<FOpenCell>> Open;
	const int32 FromIndex = From.Y * Width + From.X;
	const int32 ToIndex = To.Y * Width + To.X;
	Cost[FromIndex] = 0.0;
	Open.push({Heuristic(From, To), FromIndex});
	while (!Open.empty())
	{
		const FOpenCell Current = Open.top();
		Open.pop();
		// The search ends when the goal is popped, not when it is first reached, as a cheaper
		// route may still turn up in between.
		if (Current.Index == ToIndex)
		{
			break;
		}
		const FIntPoint Cell(Current.Index % Width, Current.Index / Width);
		for (int32 DY = -1; DY <= 1; ++DY)
		{
			for (int32 DX = -1; DX <= 1; ++DX)
			{
				const FIntPoint Next(Cell.X + DX, Cell.Y + DY);
				const bool bDiagonal = DX != 0 && DY != 0;
				// A diagonal step needs both cells beside it walkable, so paths don't cut corners.
				// Neighbours of border cells can have coordinates such as -1, which IsWalkable has
				// to reject before an index is formed from them.
				if ((DX == 0 && DY == 0) || !Grid.IsWalkable(Next.X, Next.Y) ||
				    (bDiagonal && (!Grid.IsWalkable(Cell.X + DX, Cell.Y) || !Grid.IsWalkable(Cell.X, Cell.Y + DY))))
				{
					continue;
				}
				const int32 NextIndex = Next.Y * Width + Next.X;
				const double NextCost = Cost[Current.Index] + (bDiagonal ? UE_DOUBLE_SQRT_2 : 1.0);
				// A cell is pushed again whenever its cost drops; the older entry stays queued,
				// but finds nothing to improve when popped later.
				if (NextCost < Cost[NextIndex])
				{
					Cost[NextIndex] = NextCost;
					Parent[NextIndex] = Current.Index;
					Open.push({NextCost + Heuristic(Next, To), NextIndex});
				}
			}
		}
	}
	if (Cost[ToIndex] == UE_DOUBLE_BIG_NUMBER)
	{
		return false;
	}
	OutCells.Reset();
	// Parents lead from the goal back to the start, whose parent is INDEX_NONE; inserting at the
	// front restores walking order.
	for (int32 Index = ToIndex; Index != INDEX_NONE; Index = Parent[Index])
	{
		OutCells.Insert(FIntPoint(Index % Width, Index / Width), 0);
	}
	return true;
}

void FGridPathfinder::Smooth(const FNavigationGrid& Grid, const FVector& Start, TArray<FVector>& InOutPoints)
{
	TArray<FVector> Kept;
	FVector From = Start;
	int32 Index = 0;
	while (Index < InOutPoints.Num())
	{
		// The farthest point still in a straight walkable line from the last kept one.
		int32 Farthest = Index;
		// If no later point is in line, the point at Index is kept untested, so each round
		// advances and the final point is always kept.
		for (int32 Candidate = InOutPoints.Num() - 1; Candidate > Index; --Candidate)
		{
			if (Grid.IsSegmentWalkable(From, InOutPoints[Candidate]))
			{
				Farthest = Candidate;
				break;
			}
		}
		From = InOutPoints[Farthest];
		Kept.Add(From);
		Index = Farthest + 1;
	}
	InOutPoints = MoveTemp(Kept);
}
