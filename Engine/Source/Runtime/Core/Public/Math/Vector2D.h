/*
 * Provides a 2D vector value type in double precision, with per-component arithmetic, scalar dot
 * and cross products, and length, distance and comparison helpers. Compound assignments go through
 * the matching binary operators, and lengths and distances go through SizeSquared, so a change to
 * one of those carries into its dependants. The inline arithmetic is constexpr, which lets the
 * constants at the end be built at compile time.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <type_traits>

/** A point or direction in 2D, double precision. Zero-initialised by default, like FVector. */
struct FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	/* Declared as plain const because the struct is still incomplete here; the constexpr
	   definitions follow once it is complete. */
	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
	static const FVector2D Unit45Deg;

	constexpr FVector2D() = default;
	/* The empty body still yields (0, 0), because the member initialisers of X and Y apply. */
	constexpr explicit FVector2D(EForceInit) {}
	/* Explicit, so a lone number never turns into a vector unasked: comparing a vector with 1.0
	   does not compile. */
	constexpr explicit FVector2D(double InF) : X(InF), Y(InF) {}
	constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	explicit FVector2D(const FIntPoint& P);
	/** Drops Z. */
	constexpr explicit FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	/* Divisors are not checked: under IEEE arithmetic a zero component in V gives infinity, or NaN
	   for 0 / 0. */
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }
	constexpr FVector2D operator*(double Scale) const { return FVector2D(X * Scale, Y * Scale); }
	constexpr FVector2D operator/(double Scale) const { return FVector2D(X / Scale, Y / Scale); }
	/* The scalar is added to both components: (1, 2) + 3 gives (4, 5). */
	constexpr FVector2D operator+(double A) const { return FVector2D(X + A, Y + A); }
	constexpr FVector2D operator-(double A) const { return FVector2D(X - A, Y - A); }
	constexpr FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
	constexpr FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
	constexpr FVector2D& operator*=(const FVector2D& V) { return *this = *this * V; }
	constexpr FVector2D& operator/=(const FVector2D& V) { return *this = *this / V; }
	constexpr FVector2D& operator*=(double Scale) { return *this = *this * Scale; }
	constexpr FVector2D& operator/=(double Scale) { return *this = *this / Scale; }
	/* Exact comparison: +0 equals -0, and a vector holding NaN is unequal even to itself. Equals
	   takes a tolerance instead. */
	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

	/** Dot product. */
	constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	/** The Z of the 3D cross product: positive when V lies counter-clockwise of this vector. */
	constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }

	/** Components 0 and 1 are X and Y; any other index is a fatal error. */
	double& operator[](int32 Index);
	/* Returns a copy, so a const vector cannot be modified through its index. */
	double operator[](int32 Index) const;

	double Size() const { return FMath::Sqrt(SizeSquared()); }
	/* Avoids the square root, so compare it with a squared limit: (3, 4) gives 25, while Size
	   gives 5. */
	constexpr double SizeSquared() const { return X * X + Y * Y; }
	double Length() const { return Size(); }
	static double Distance(const FVector2D& A, const FVector2D& B) { return FMath::Sqrt(DistSquared(A, B)); }
	static constexpr double DistSquared(const FVector2D& A, const FVector2D& B) { return (B - A).SizeSquared(); }

	/** Same rules as FVector::GetSafeNormal, on two components. */
	FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
	/* Works in place and returns nothing, unlike TVector::Normalize, which reports whether it
	   scaled the vector. */
	void Normalize(double Tolerance = UE_SMALL_NUMBER);
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
	bool Equals(const FVector2D& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	/* Compares signed values: (-5, 2) gives 2, whereas GetAbs().GetMax() gives 5. */
	double GetMax() const { return FMath::Max(X, Y); }
	double GetMin() const { return FMath::Min(X, Y); }
	FVector2D ComponentMin(const FVector2D& V) const { return FVector2D(FMath::Min(X, V.X), FMath::Min(Y, V.Y)); }
	FVector2D ComponentMax(const FVector2D& V) const { return FVector2D(FMath::Max(X, V.X), FMath::Max(Y, V.Y)); }
	/** Rotated counter-clockwise by AngleDeg degrees. */
	FVector2D GetRotated(double AngleDeg) const;
	/** Each component rounded to the nearest integer, halves up. */
	FIntPoint IntPoint() const;
	/** The unit vector for spherical angles in radians: X from the +Z axis, Y around it. */
	FVector SphericalToUnitCartesian() const;

	/* Hashes the same two components that operator== compares; keep the two in step, or equal
	   vectors could hash differently. */
	friend uint32 GetTypeHash(const FVector2D& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }

	/** "X=1.000 Y=2.000". */
	FString ToString() const;
};

inline constexpr FVector2D FVector2D::ZeroVector{0.0, 0.0};
inline constexpr FVector2D FVector2D::UnitVector{1.0, 1.0};
/* Has length 1, since each squared component is 0.5; UnitVector is (1, 1), with length of about
   1.414. */
inline constexpr FVector2D FVector2D::Unit45Deg{UE_DOUBLE_INV_SQRT_2, UE_DOUBLE_INV_SQRT_2};

/* Allows the scalar on the left, which a member operator cannot: 2.0 * (1, 3) gives (2, 6). */
constexpr FVector2D operator*(double Scale, const FVector2D& V)
{
	return V * Scale;
}
