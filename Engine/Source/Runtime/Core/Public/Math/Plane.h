#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

/**
 * A plane: the points P with Normal | P == W, the normal being the inherited X, Y, Z. Zero-initialised
 * by default (an invalid plane).
 */
struct FPlane : public FVector
{
	double W = 0.0;

	constexpr FPlane() = default;
	constexpr explicit FPlane(EForceInit) {}
	constexpr FPlane(double InX, double InY, double InZ, double InW) : FVector(InX, InY, InZ), W(InW) {}
	constexpr explicit FPlane(const FVector4& V) : FVector(V.X, V.Y, V.Z), W(V.W) {}
	constexpr FPlane(const FVector& InNormal, double InW) : FVector(InNormal), W(InW) {}
	/** The plane through InBase with normal InNormal. */
	FPlane(const FVector& InBase, const FVector& InNormal);
	/** The plane through three points, its normal by the left-hand rule: (B - A) ^ (C - A), normalised. */
	FPlane(const FVector& A, const FVector& B, const FVector& C);

	/** Signed distance of P from the plane for a unit normal; positive on the side the normal points to. */
	constexpr double PlaneDot(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z - W; }
	FVector GetNormal() const { return FVector(X, Y, Z); }
	/** The point of the plane closest to the origin. */
	FVector GetOrigin() const { return GetNormal() * W; }
	/** Whether the normal is not the zero vector. */
	bool IsValid() const { return !GetNormal().IsNearlyZero(); }
	FPlane Flip() const { return FPlane(-X, -Y, -Z, -W); }
	bool Equals(const FPlane& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	constexpr bool operator==(const FPlane& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FPlane& V) const { return !(*this == V); }

	/** The plane through the transformed points, with a unit normal; a singular M leaves it unchanged. */
	FPlane TransformBy(const FMatrix& M) const;
};
