#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

/**
 * A rotation as a unit quaternion, double precision. Q1 * Q2 applies Q2 first, then Q1. The default
 * constructor gives (0, 0, 0, 0), as the engine's ForceInit does: use Identity for "no rotation".
 */
struct FQuat
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	double W = 0.0;

	static const FQuat Identity;

	constexpr FQuat() = default;
	constexpr explicit FQuat(EForceInit) {}
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& R);
	/** The rotation of a matrix with unit, orthogonal axes; a matrix with a (nearly) zero axis gives the identity. */
	explicit FQuat(const FMatrix& M);
	/** A rotation of AngleRad radians about the unit vector Axis. */
	FQuat(const FVector& Axis, double AngleRad);

	constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	constexpr FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
	constexpr FQuat operator*(double Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FQuat operator/(double Scale) const { return FQuat(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	/** The composed rotation: Q applied first, then this one. */
	FQuat operator*(const FQuat& Q) const;
	FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }
	constexpr FQuat& operator+=(const FQuat& Q) { return *this = *this + Q; }
	constexpr FQuat& operator-=(const FQuat& Q) { return *this = *this - Q; }
	constexpr FQuat& operator*=(double Scale) { return *this = *this * Scale; }
	/** Rotates V by this quaternion. */
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	/** Exact comparison; Q and -Q are the same rotation but not equal here (see Equals). */
	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	/** Four-component dot product. */
	constexpr double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	/** Whether Q describes the same rotation within Tolerance per component (Q or -Q). */
	bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	bool ContainsNaN() const;

	double Size() const { return FMath::Sqrt(SizeSquared()); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	/** Scales to unit length; a squared length below Tolerance becomes the identity. */
	void Normalize(double Tolerance = UE_SMALL_NUMBER);
	FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const;
	/** Whether the squared length is within UE_THRESH_QUAT_NORMALIZED of 1. */
	bool IsNormalized() const;
	/** The conjugate: the inverse rotation of a unit quaternion. */
	constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	/** This quaternion or its negation, whichever lies in the same hemisphere as Other. */
	void EnforceShortestArcWith(const FQuat& Other);

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	/** The rotation angle in radians, in [0, 2 pi]. */
	double GetAngle() const;
	/** The unit rotation axis; +X for a rotation too small to have one. */
	FVector GetRotationAxis() const;
	void ToAxisAndAngle(FVector& Axis, double& Angle) const;
	/** The angle in radians between the two rotations, in [0, pi]. */
	double AngularDistance(const FQuat& Q) const;

	FVector GetAxisX() const { return RotateVector(FVector(1.0, 0.0, 0.0)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.0, 1.0, 0.0)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.0, 0.0, 1.0)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	/** The equivalent rotator; pitches within a hair of +-90 degrees resolve the yaw-roll ambiguity onto yaw. */
	FRotator Rotator() const;
	/** (Roll, Pitch, Yaw) in degrees. */
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);
	static FQuat MakeFromRotator(const FRotator& R);
	/** The rotation matrix, rows being the rotated X, Y and Z axes. */
	FMatrix ToMatrix() const;

	/** Spherical interpolation along the shorter arc, normalised. */
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double Alpha);
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Alpha);
	/** The smallest rotation taking unit vector A onto unit vector B. */
	static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
	/** The smallest rotation taking the direction of A onto that of B; lengths do not matter. */
	static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
	static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }

	/** "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000". */
	FString ToString() const;
};

inline constexpr FQuat FQuat::Identity{0.0, 0.0, 0.0, 1.0};

constexpr FQuat operator*(double Scale, const FQuat& Q)
{
	return Q * Scale;
}
