/*
 * Tests spheres, given by Center and radius W, for containment and overlap, and transforms and
 * measures them.
 */
#include "Math/Sphere.h"

#include "Math/Matrix.h"
#include "Math/Transform.h"

bool FSphere::Equals(const FSphere& Sphere, double Tolerance) const
{
	return Center.Equals(Sphere.Center, Tolerance) && FMath::Abs(W - Sphere.W) <= Tolerance;
}

bool FSphere::IsInside(const FSphere& Other, double Tolerance) const
{
	// True is returned when Other lies within this sphere. A smaller sphere must be turned away
	// here, since squaring the negative difference below would lose its sign.
	if (W < Other.W - Tolerance)
	{
		return false;
	}
	return (Other.Center - Center).SizeSquared() <= FMath::Square(W - Other.W + Tolerance);
}

bool FSphere::IsInside(const FVector& In, double Tolerance) const
{
	return (Center - In).SizeSquared() <= FMath::Square(W + Tolerance);
}

bool FSphere::Intersects(const FSphere& Other, double Tolerance) const
{
	// Max stops a negative sum from turning positive when squared.
	return (Center - Other.Center).SizeSquared() <= FMath::Square(FMath::Max(0.0, Other.W + W + Tolerance));
}

FSphere FSphere::TransformBy(const FMatrix& M) const
{
	const FVector NewCenter = M.TransformPosition(Center);
	// The largest axis scale keeps the sphere enclosing under uneven scaling.
	return FSphere(NewCenter, W * M.GetMaximumAxisScale());
}

FSphere FSphere::TransformBy(const FTransform& M) const
{
	return FSphere(M.TransformPosition(Center), W * M.GetMaximumAxisScale());
}

double FSphere::GetVolume() const
{
	return (4.0 / 3.0) * UE_DOUBLE_PI * (W * W * W);
}
