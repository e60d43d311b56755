#pragma once

#include "CoreTypes.h"
#include "Math/Box.h"
#include "Math/MathFwd.h"
#include "Math/Sphere.h"
#include "Math/Vector.h"

/** A box and a sphere sharing one origin; visibility tests use whichever is tighter. */
struct FBoxSphereBounds
{
	FVector Origin;
	FVector BoxExtent;
	double SphereRadius = 0.0;

	constexpr FBoxSphereBounds() = default;
	constexpr explicit FBoxSphereBounds(EForceInit) {}
	constexpr FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
	    : Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
	{
	}
	/** The box, and the sphere through its corners. */
	explicit FBoxSphereBounds(const FBox& Box);
	/** The box, and the smaller of the given sphere and the sphere through the box's corners, around the box's centre. */
	FBoxSphereBounds(const FBox& Box, const FSphere& Sphere);

	FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
	FSphere GetSphere() const { return FSphere(Origin, SphereRadius); }
	FVector GetBoxExtrema(uint32 Extrema) const { return (Extrema != 0) ? Origin + BoxExtent : Origin - BoxExtent; }
	/** The bounds covering both. */
	FBoxSphereBounds operator+(const FBoxSphereBounds& Other) const;
	bool operator==(const FBoxSphereBounds& Other) const;
	bool operator!=(const FBoxSphereBounds& Other) const { return !(*this == Other); }
	FBoxSphereBounds ExpandBy(double ExpandAmount) const;
	FBoxSphereBounds TransformBy(const FMatrix& M) const;
	FBoxSphereBounds TransformBy(const FTransform& M) const;
	/** Squared distance from Point to the box; 0 inside it. */
	double ComputeSquaredDistanceFromBoxToPoint(const FVector& Point) const;
	static bool SpheresIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B, double Tolerance = UE_KINDA_SMALL_NUMBER);
	static bool BoxesIntersect(const FBoxSphereBounds& A, const FBoxSphereBounds& B);
};
