/*
 * Builds, compares and transforms planes stored as a normal and W, where points on the plane
 * satisfy N dot P = W.
 */
#include "Math/Plane.h"

#include "Math/Matrix.h"

FPlane::FPlane(const FVector& InBase, const FVector& InNormal) : FVector(InNormal), W(InBase | InNormal) {}

FPlane::FPlane(const FVector& A, const FVector& B, const FVector& C) : FVector(((B - A) ^ (C - A)).GetSafeNormal())
{
	W = A | GetNormal();
}

bool FPlane::Equals(const FPlane& V, double Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance &&
	       FMath::Abs(W - V.W) <= Tolerance;
}

FPlane FPlane::TransformBy(const FMatrix& M) const
{
	// With the plane as the row (N, -W), the points P * M lie on the plane (N, -W) * transpose(inverse(M)).
	const double Det = M.Determinant();
	// A plane can't be carried through a singular matrix, so it is returned unchanged.
	if (Det == 0.0 || !FMath::IsFinite(Det))
	{
		return *this;
	}
	const FVector4 Result = M.InverseFast().GetTransposed().TransformFVector4(FVector4(X, Y, Z, -W));
	const double NormalSize = FVector(Result.X, Result.Y, Result.Z).Size();
	if (NormalSize < UE_SMALL_NUMBER)
	{
		return *this;
	}
	// Scaling changes the normal's length, so W is divided by it too: z = 5 under scale 2 gives
	// normal length 0.5 and W = 5 / 0.5 = 10.
	return FPlane(Result.X / NormalSize, Result.Y / NormalSize, Result.Z / NormalSize, -Result.W / NormalSize);
}
