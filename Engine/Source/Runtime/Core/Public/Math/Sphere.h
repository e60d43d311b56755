#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/Vector.h"

/** A sphere: Center and radius W. */
struct FSphere
{
	FVector Center;
	double W = 0.0;

	constexpr FSphere() = default;
	constexpr explicit FSphere(EForceInit) {}
	constexpr FSphere(const FVector& InCenter, double InW) : Center(InCenter), W(InW) {}

	bool Equals(const FSphere& Sphere, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	/** Whether Other lies inside this sphere, allowing Tolerance on the radius. */
	bool IsInside(const FSphere& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsInside(const FVector& In, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool Intersects(const FSphere& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	/** The sphere around the transformed centre, its radius scaled by the largest axis scale. */
	FSphere TransformBy(const FMatrix& M) const;
	FSphere TransformBy(const FTransform& M) const;
	double GetVolume() const;
};
