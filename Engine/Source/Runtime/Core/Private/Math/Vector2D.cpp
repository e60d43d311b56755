/*
 * Implements the double-precision two-component vector: checked indexing, normalisation, tolerance
 * tests, rotation and conversion to other types. GetSafeNormal returns its result and leaves the
 * object alone, while Normalize overwrites it. Both compare the squared length with the tolerance.
 */
#include "Math/Vector2D.h"

#include "Containers/UnrealString.h"

#include "Math/IntPoint.h"

FVector2D::FVector2D(const FIntPoint& P) : X(double(P.X)), Y(double(P.Y)) {}

double& FVector2D::operator[](int32 Index)
{
	if (Index < 0 || Index >= 2)
	{
		UE::Math::Private::ReportIndexOutOfRange("FVector2D", Index, 2);
	}
	return (Index == 0) ? X : Y;
}

double FVector2D::operator[](int32 Index) const
{
	return const_cast<FVector2D&>(*this)[Index];
}

FVector2D FVector2D::GetSafeNormal(double Tolerance) const
{
	const double SquareSum = X * X + Y * Y;
	if (SquareSum == 1.0)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const double Scale = FMath::InvSqrt(SquareSum);
	return FVector2D(X * Scale, Y * Scale);
}

// A vector too short to scale is set to zero, unlike the three-component Normalize, which leaves
// it as it was and reports false.
void FVector2D::Normalize(double Tolerance)
{
	const double SquareSum = X * X + Y * Y;
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		return;
	}
	X = 0.0;
	Y = 0.0;
}

bool FVector2D::IsNearlyZero(double Tolerance) const
{
	return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
}

bool FVector2D::Equals(const FVector2D& V, double Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
}

bool FVector2D::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y);
}

FVector2D FVector2D::GetRotated(double AngleDeg) const
{
	double S;
	double C;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
	// Positive angles turn X towards Y: (1, 0) by 90 degrees becomes (0, 1).
	return FVector2D(C * X - S * Y, S * X + C * Y);
}

FIntPoint FVector2D::IntPoint() const
{
	// Rounds instead of truncating, so 2.7 becomes 3.
	return FIntPoint(FMath::RoundToInt32(X), FMath::RoundToInt32(Y));
}

FVector FVector2D::SphericalToUnitCartesian() const
{
	// X is the polar angle from +Z, Y the azimuth around it, both in radians.
	const double SinTheta = FMath::Sin(X);
	// (0, anything) points along +Z because the sine is zero, and (pi/2, 0) gives (1, 0, 0).
	return FVector(FMath::Cos(Y) * SinTheta, FMath::Sin(Y) * SinTheta, FMath::Cos(X));
}

FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}
