#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

/** A homogeneous point or four-component value, double precision. Zero-initialised by default. */
struct FVector4
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	double W = 0.0;

	constexpr FVector4() = default;
	constexpr explicit FVector4(EForceInit) {}
	constexpr FVector4(double InX, double InY, double InZ, double InW = 1.0) : X(InX), Y(InY), Z(InZ), W(InW) {}
	constexpr FVector4(const FVector& V, double InW = 1.0) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}
	explicit FVector4(const FLinearColor& Color);

	constexpr FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr FVector4 operator*(const FVector4& V) const { return FVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	constexpr FVector4 operator/(const FVector4& V) const { return FVector4(X / V.X, Y / V.Y, Z / V.Z, W / V.W); }
	constexpr FVector4 operator-() const { return FVector4(-X, -Y, -Z, -W); }
	constexpr FVector4 operator*(double Scale) const { return FVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FVector4 operator/(double Scale) const { return FVector4(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	constexpr FVector4& operator+=(const FVector4& V) { return *this = *this + V; }
	constexpr FVector4& operator-=(const FVector4& V) { return *this = *this - V; }
	constexpr FVector4& operator*=(double Scale) { return *this = *this * Scale; }
	constexpr FVector4& operator/=(double Scale) { return *this = *this / Scale; }
	constexpr bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FVector4& V) const { return !(*this == V); }
	/** The 3D cross product of X, Y, Z; W of the result is 0. */
	constexpr FVector4 operator^(const FVector4& V) const { return FVector4(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X, 0.0); }

	/** Components 0 to 3 are X, Y, Z, W; any other index is a fatal error. */
	double& operator[](int32 Index);
	double operator[](int32 Index) const;

	bool Equals(const FVector4& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsNearlyZero3(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;
	double Size3() const { return FMath::Sqrt(SizeSquared3()); }
	constexpr double SizeSquared3() const { return X * X + Y * Y + Z * Z; }
	double Size() const { return FMath::Sqrt(SizeSquared()); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	/** X, Y, Z scaled to unit length by FVector's rules; W of the result is 0. */
	FVector4 GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;

	/** "X=1.000 Y=2.000 Z=3.000 W=4.000". */
	FString ToString() const;
};

constexpr double Dot3(const FVector4& A, const FVector4& B)
{
	return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}

constexpr double Dot4(const FVector4& A, const FVector4& B)
{
	return A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W;
}

constexpr FVector4 operator*(double Scale, const FVector4& V)
{
	return V * Scale;
}
