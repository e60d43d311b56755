/*
 * Implements an axis-aligned box held as Min and Max corners plus an IsValid flag that separates
 * an empty box from a real one. Growing goes through the two += operators, which consult the flag,
 * while the containment, overlap and distance queries compare corners directly. Transforms work on
 * centre and half-size and return a new axis-aligned box.
 */
#include "Math/Box.h"

#include "Containers/UnrealString.h"

#include "Math/Matrix.h"
#include "Math/Transform.h"

FBox::FBox(const FVector* Points, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		*this += Points[Index];
	}
}

FBox& FBox::operator+=(const FVector& Other)
{
	if (IsValid)
	{
		Min = Min.ComponentMin(Other);
		Max = Max.ComponentMax(Other);
	}
	else
	{
		// The first point replaces both corners; merging it with the corners of an empty box would
		// stretch the result to whatever they held.
		Min = Other;
		Max = Other;
		IsValid = 1;
	}
	return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
	if (IsValid && Other.IsValid)
	{
		Min = Min.ComponentMin(Other.Min);
		Max = Max.ComponentMax(Other.Max);
	}
	else if (Other.IsValid)
	{
		*this = Other;
	}
	return *this;
}

bool FBox::Equals(const FBox& Other, double Tolerance) const
{
	return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance);
}

double FBox::GetVolume() const
{
	const FVector Size = GetSize();
	return Size.X * Size.Y * Size.Z;
}

void FBox::GetCenterAndExtents(FVector& Center, FVector& Extents) const
{
	Extents = GetExtent();
	Center = Min + Extents;
}

// Strict on every face, so a point on the surface is outside; IsInsideOrOn counts it as inside.
bool FBox::IsInside(const FVector& In) const
{
	return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
}

bool FBox::IsInsideOrOn(const FVector& In) const
{
	return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
}

// Looks for a gap along each axis in turn. Touching faces count as intersecting, so Overlap can
// return a box of zero thickness.
bool FBox::Intersect(const FBox& Other) const
{
	if (Min.X > Other.Max.X || Other.Min.X > Max.X)
	{
		return false;
	}
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
	{
		return false;
	}
	return !(Min.Z > Other.Max.Z || Other.Min.Z > Max.Z);
}

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox(ForceInit);
	}
	return FBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
}

FVector FBox::GetClosestPointTo(const FVector& Point) const
{
	// Raising to Min and then lowering to Max clamps each axis: with X from 0 to 5, 7 becomes 5. A
	// point inside comes back unchanged, so its squared distance is 0.
	return Point.ComponentMax(Min).ComponentMin(Max);
}

double FBox::ComputeSquaredDistanceToPoint(const FVector& Point) const
{
	return FVector::DistSquared(Point, GetClosestPointTo(Point));
}

FBox FBox::MoveTo(const FVector& Destination) const
{
	// Destination is where the centre ends up, not the Min corner.
	const FVector Offset = Destination - GetCenter();
	return ShiftBy(Offset);
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	// Without this an empty box would come out of the corner constructor below as if it had real
	// contents.
	if (!IsValid)
	{
		return FBox(ForceInit);
	}
	// The new extent along each world axis sums the absolute contributions of the three box axes.
	const FVector Origin = GetCenter();
	const FVector Extent = GetExtent();
	const FVector NewOrigin = M.TransformPosition(Origin);
	// Half-size (1, 1, 1) turned 45 degrees about Z becomes about (1.414, 1.414, 1). Turning that
	// result back gives (2, 2, 1), so chained transforms can loosen the box.
	const FVector NewExtent = (M.GetScaledAxis(EAxis::X) * Extent.X).GetAbs() + (M.GetScaledAxis(EAxis::Y) * Extent.Y).GetAbs() +
	                          (M.GetScaledAxis(EAxis::Z) * Extent.Z).GetAbs();
	return FBox(NewOrigin - NewExtent, NewOrigin + NewExtent);
}

FBox FBox::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FBox FBox::InverseTransformBy(const FTransform& M) const
{
	// Inverse() falls back to identity for a singular matrix, so a transform with a zero scale
	// leaves a valid box where it was.
	return TransformBy(M.ToMatrixWithScale().Inverse());
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(),
	                       *Max.ToString());
}
