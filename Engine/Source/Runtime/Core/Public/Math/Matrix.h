#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Plane.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

/**
 * A 4x4 double-precision matrix for row vectors: a point P transforms as P * M, so rows 0 to 2 are
 * the images of the X, Y and Z axes, row 3 the translation, and A * B applies A first, then B.
 * Zero-initialised by default; use Identity for "no transform".
 */
struct alignas(16) FMatrix
{
	double M[4][4] = {};

	static const FMatrix Identity;

	constexpr FMatrix() = default;
	constexpr explicit FMatrix(EForceInit) {}
	FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW);
	/** Axes in rows 0 to 2 (with 0 in column 3), InW as the translation row (with 1). */
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);

	void SetIdentity();

	/** This transform followed by Other. */
	FMatrix operator*(const FMatrix& Other) const;
	FMatrix& operator*=(const FMatrix& Other) { return *this = *this * Other; }
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix& operator+=(const FMatrix& Other) { return *this = *this + Other; }
	FMatrix operator*(double Scale) const;
	FMatrix& operator*=(double Scale) { return *this = *this * Scale; }
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	bool Equals(const FMatrix& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

	/** V * M with all four components. */
	FVector4 TransformFVector4(const FVector4& V) const;
	/** The point P with W = 1: rotated, scaled and translated. */
	FVector4 TransformPosition(const FVector& V) const;
	/** The direction V with W = 0: rotated and scaled, not translated. */
	FVector4 TransformVector(const FVector& V) const;
	/** The point transformed by the inverse of this matrix (assumed invertible). */
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	FMatrix GetTransposed() const;
	double Determinant() const;
	/** Determinant of the upper 3x3 part: negative when the matrix mirrors. */
	double RotDeterminant() const;
	/** The inverse without checks: a singular matrix gives infinities or NaNs. */
	FMatrix InverseFast() const;
	/** The inverse; a singular matrix or one with three (nearly) zero axes gives the identity. */
	FMatrix Inverse() const;

	/** Scales rows 0 to 2 to unit length (rows below Tolerance are left alone). */
	void RemoveScaling(double Tolerance = UE_SMALL_NUMBER);
	FMatrix GetMatrixWithoutScale(double Tolerance = UE_SMALL_NUMBER) const;
	/** Removes and returns the length of rows 0 to 2; a row below Tolerance gives a scale of 0 and is left alone. */
	FVector ExtractScaling(double Tolerance = UE_SMALL_NUMBER);
	/** The length of rows 0 to 2; a row below Tolerance gives 0. */
	FVector GetScaleVector(double Tolerance = UE_SMALL_NUMBER) const;
	double GetMaximumAxisScale() const;
	FMatrix RemoveTranslation() const;
	FMatrix ConcatTranslation(const FVector& Translation) const;
	bool ContainsNaN() const;

	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	void SetOrigin(const FVector& NewOrigin);
	/** Row 0, 1 or 2, as stored (with its scale). EAxis::None is a fatal error. */
	FVector GetScaledAxis(EAxis::Type Axis) const;
	void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const;
	/** The axis row scaled to unit length (the zero vector for a zero row). */
	FVector GetUnitAxis(EAxis::Type Axis) const;
	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const;
	/** Sets row i (0 to 2) to Axis. */
	void SetAxis(int32 i, const FVector& Axis);
	void SetAxes(const FVector* Axis0, const FVector* Axis1 = nullptr, const FVector* Axis2 = nullptr, const FVector* Origin = nullptr);
	FVector GetColumn(int32 i) const;
	void SetColumn(int32 i, const FVector& Value);

	// Frustum planes of a view-projection matrix, normals pointing out of the view volume (inside points
	// have a negative PlaneDot). Each returns false, leaving OutPlane alone, when the plane is degenerate.
	bool GetFrustumNearPlane(FPlane& OutPlane) const;
	bool GetFrustumFarPlane(FPlane& OutPlane) const;
	bool GetFrustumLeftPlane(FPlane& OutPlane) const;
	bool GetFrustumRightPlane(FPlane& OutPlane) const;
	bool GetFrustumTopPlane(FPlane& OutPlane) const;
	bool GetFrustumBottomPlane(FPlane& OutPlane) const;

	/** Pitch and yaw from the X axis, roll from the Y and Z axes; the zero matrix gives the zero rotator. */
	FRotator Rotator() const;
	FQuat ToQuat() const;
};

inline constexpr FMatrix FMatrix::Identity = []
{
	FMatrix Result;
	Result.M[0][0] = 1.0;
	Result.M[1][1] = 1.0;
	Result.M[2][2] = 1.0;
	Result.M[3][3] = 1.0;
	return Result;
}();
