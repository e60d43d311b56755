/*
 * Provides 3D integer arithmetic, comparison and hashing for grid-like coordinates. The arithmetic
 * operators work on each component separately and return a new value; the compound assignments
 * reuse them, so both forms give the same result. Equality and the hash read the same three
 * components, which lets a vector serve as a hash key.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include "Math/UnrealMathUtility.h"

/** A point or size in integer 3D (grid cells, texture volumes). Zero-initialised by default. */
struct FIntVector
{
	int32 X = 0;
	int32 Y = 0;
	int32 Z = 0;

	static const FIntVector ZeroValue;
	/* Every component is -1, so it differs from ZeroValue and from any non-negative cell. */
	static const FIntVector NoneValue;

	constexpr FIntVector() = default;
	constexpr explicit FIntVector(EForceInit) {}
	/* Explicit, so a lone integer never silently becomes a vector; FIntVector(4) is (4, 4, 4). */
	constexpr explicit FIntVector(int32 InValue) : X(InValue), Y(InValue), Z(InValue) {}
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
	/** Each component truncated towards zero. */
	explicit FIntVector(const FVector& V);

	constexpr FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	constexpr FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	constexpr FIntVector operator*(const FIntVector& Other) const { return FIntVector(X * Other.X, Y * Other.Y, Z * Other.Z); }
	constexpr FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	/* Truncates towards zero: (-3, 3, 5) / 2 gives (-1, 1, 2). Divisor must not be zero. */
	constexpr FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
	constexpr FIntVector operator-() const { return FIntVector(-X, -Y, -Z); }
	constexpr FIntVector& operator+=(const FIntVector& Other) { return *this = *this + Other; }
	constexpr FIntVector& operator-=(const FIntVector& Other) { return *this = *this - Other; }
	constexpr FIntVector& operator*=(int32 Scale) { return *this = *this * Scale; }
	constexpr FIntVector& operator/=(int32 Divisor) { return *this = *this / Divisor; }
	constexpr bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	constexpr bool operator!=(const FIntVector& Other) const { return !(*this == Other); }

	/** Components 0, 1, 2 are X, Y, Z; any other index is a fatal error. */
	int32& operator[](int32 Index);
	int32 operator[](int32 Index) const;

	constexpr int32 GetMax() const { return FMath::Max3(X, Y, Z); }
	constexpr int32 GetMin() const { return FMath::Min3(X, Y, Z); }
	constexpr bool IsZero() const { return *this == ZeroValue; }
	/** Length truncated to an integer. */
	int32 Size() const;
	friend uint32 GetTypeHash(const FIntVector& V)
	{
		/* Must use only components that operator== compares, so equal vectors hash alike. */
		return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
	}

	/** "X=1 Y=2 Z=3". */
	FString ToString() const;
};

/* Defined after the struct because its type is incomplete inside its own body; inline lets many
   source files include the definition. */
inline constexpr FIntVector FIntVector::ZeroValue{0, 0, 0};
inline constexpr FIntVector FIntVector::NoneValue{-1, -1, -1};
