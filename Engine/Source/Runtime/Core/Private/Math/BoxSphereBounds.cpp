/*
 * Keeps a box and a sphere around one shared centre, so that either shape can be used for a bounds
 * test. Merging and transforming compute the box first, then take the smaller of two candidate
 * radii. Box queries are rebuilt as an FBox and answered there.
 */
#include "Math/BoxSphereBounds.h"

#include "Math/Matrix.h"
#include "Math/Transform.h"

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box)
{
	Box.GetCenterAndExtents(Origin, BoxExtent);
	// The sphere reaches the box's corners: half-size (3, 4, 0) gives radius 5.
	SphereRadius = BoxExtent.Size();
}

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box, const FSphere& Sphere)
{
	Box.GetCenterAndExtents(Origin, BoxExtent);
	// The given sphere may be off-centre: measure its far side from the box's centre.
	SphereRadius = FMath::Min(BoxExtent.Size(), (Sphere.Center - Origin).Size() + Sphere.W);
}

FBoxSphereBounds FBoxSphereBounds::operator+(const FBoxSphereBounds& Other) const
{
	FBox BoundingBox = GetBox();
	BoundingBox += Other.GetBox();
	FBoxSphereBounds Result(BoundingBox);
	// The sphere through the new box's corners may be looser than one around the two spheres.
	const double RadiusA = (Origin - Result.Origin).Size() + SphereRadius;
	// Each radius reaches from the new centre past the far side of one old sphere. Two unit
	// spheres in unit half-size boxes at X = 0 and X = 4 give 2 + 1 = 3, tighter than the corner
	// radius of about 3.317.
	const double RadiusB = (Other.Origin - Result.Origin).Size() + Other.SphereRadius;
	Result.SphereRadius = FMath::Min(Result.SphereRadius, FMath::Max(RadiusA, RadiusB));
	return Result;
}

bool FBoxSphereBounds::operator==(const FBoxSphereBounds& Other) const
{
	return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
}

// A negative amount shrinks box and sphere alike, with no clamp at zero.
FBoxSphereBounds FBoxSphereBounds::ExpandBy(double ExpandAmount) const
{
	return FBoxSphereBounds(Origin, BoxExtent + FVector(ExpandAmount), SphereRadius + ExpandAmount);
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FMatrix& M) const
{
	const FVector NewOrigin = M.TransformPosition(Origin);
	const FVector NewExtent = (M.GetScaledAxis(EAxis::X) * BoxExtent.X).GetAbs() + (M.GetScaledAxis(EAxis::Y) * BoxExtent.Y).GetAbs() +
	                          (M.GetScaledAxis(EAxis::Z) * BoxExtent.Z).GetAbs();
	// The largest axis scale can overstate the sphere: half-size (1, 1, 1) with radius 1.732,
	// scaled by (1, 1, 3), gives 5.196, while the new box's corners lie only 3.317 away.
	const double NewSphereRadius = FMath::Min(SphereRadius * M.GetMaximumAxisScale(), NewExtent.Size());
	return FBoxSphereBounds(NewOrigin, NewExtent, NewSphereRadius);
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

double FBoxSphereBounds::ComputeSquaredDistanceFromBoxToPoint(const FVector& Point) const
{
	return GetBox().ComputeSquaredDistanceToPoint(Point);
}

bool FBoxSphereBounds::SpheresIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B, double Tolerance)
{
	// Comparing squares avoids a square root. The clamp matters for a negative tolerance: radii 1
	// and 1 with tolerance -5 sum to -3, whose square, 9, would accept centres 3 apart.
	return (A.Origin - B.Origin).SizeSquared() <= FMath::Square(FMath::Max(0.0, A.SphereRadius + B.SphereRadius + Tolerance));
}

bool FBoxSphereBounds::BoxesIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B)
{
	return A.GetBox().Intersect(B.GetBox());
}
