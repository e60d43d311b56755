#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include "Math/UnrealMathUtility.h"

/** A point or size in integer 2D (pixels, grid cells). Zero-initialised by default. */
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	/** (-1, -1): the engine's "no point" marker. */
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	constexpr explicit FIntPoint(EForceInit) {}
	constexpr explicit FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}

	constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	constexpr FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
	constexpr FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
	constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	/** Integer division, truncating towards zero. */
	constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	constexpr FIntPoint operator-() const { return FIntPoint(-X, -Y); }
	constexpr FIntPoint& operator+=(const FIntPoint& Other) { return *this = *this + Other; }
	constexpr FIntPoint& operator-=(const FIntPoint& Other) { return *this = *this - Other; }
	constexpr FIntPoint& operator*=(const FIntPoint& Other) { return *this = *this * Other; }
	constexpr FIntPoint& operator/=(const FIntPoint& Other) { return *this = *this / Other; }
	constexpr FIntPoint& operator*=(int32 Scale) { return *this = *this * Scale; }
	constexpr FIntPoint& operator/=(int32 Divisor) { return *this = *this / Divisor; }
	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }

	/** Components 0 and 1 are X and Y; any other index is a fatal error. */
	int32& operator[](int32 Index);
	int32 operator[](int32 Index) const;

	constexpr FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
	constexpr FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
	constexpr int32 GetMax() const { return FMath::Max(X, Y); }
	constexpr int32 GetMin() const { return FMath::Min(X, Y); }
	/** Squared length, in 64 bits: a 32-bit result overflows for points beyond about 32768. */
	constexpr int64 SizeSquared() const { return int64(X) * X + int64(Y) * Y; }
	/** Length truncated to an integer. */
	int32 Size() const;
	friend uint32 GetTypeHash(const FIntPoint& P) { return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y)); }

	/** "X=1 Y=2". */
	FString ToString() const;

	/** Lhs / Divisor per component, rounding up; for non-negative values. */
	static constexpr FIntPoint DivideAndRoundUp(FIntPoint Lhs, int32 Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor));
	}

	static constexpr FIntPoint DivideAndRoundUp(FIntPoint Lhs, FIntPoint Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor.X), FMath::DivideAndRoundUp(Lhs.Y, Divisor.Y));
	}
};

inline constexpr FIntPoint FIntPoint::ZeroValue{0, 0};
inline constexpr FIntPoint FIntPoint::NoneValue{-1, -1};
