#pragma once

#include "CoreTypes.h"
#include "Math/IntPoint.h"
#include "Math/MathFwd.h"

/**
 * An integer rectangle: Min is the first pixel inside, Max the first pixel past the right and
 * bottom edges, so Width() and Height() are Max - Min.
 */
struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;

	constexpr FIntRect() = default;
	constexpr FIntRect(int32 X0, int32 Y0, int32 X1, int32 Y1) : Min(X0, Y0), Max(X1, Y1) {}
	constexpr FIntRect(FIntPoint InMin, FIntPoint InMax) : Min(InMin), Max(InMax) {}

	constexpr int32 Width() const { return Max.X - Min.X; }
	constexpr int32 Height() const { return Max.Y - Min.Y; }
	constexpr int32 Area() const { return Width() * Height(); }
	constexpr FIntPoint Size() const { return FIntPoint(Width(), Height()); }
	constexpr FIntPoint GetCenter() const { return FIntPoint((Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2); }
	/** Whether the rectangle covers no pixel. */
	constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

	/** Whether P is one of the rectangle's pixels: Min inclusive, Max exclusive. */
	constexpr bool Contains(FIntPoint P) const { return P.X >= Min.X && P.X < Max.X && P.Y >= Min.Y && P.Y < Max.Y; }
	/** Whether the two rectangles share at least one pixel. */
	constexpr bool Intersect(const FIntRect& Other) const
	{
		return Min.X < Other.Max.X && Other.Min.X < Max.X && Min.Y < Other.Max.Y && Other.Min.Y < Max.Y;
	}

	/** Shrinks this rectangle to its overlap with R; without overlap it becomes empty at the clipped corner. */
	void Clip(const FIntRect& R);
	/** Grows this rectangle to cover R as well. */
	void Union(const FIntRect& R);
	/** Moves every edge outwards by Amount (inwards for a negative Amount). */
	void InflateRect(int32 Amount);
	/** A copy scaled from the origin, each corner rounded to the nearest pixel. */
	FIntRect Scale(double Fraction) const;
	/** "Min=(X=0 Y=0) Max=(X=16 Y=16)". */
	FString ToString() const;

	constexpr bool operator==(const FIntRect& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FIntRect& Other) const { return !(*this == Other); }
	constexpr FIntRect operator+(const FIntPoint& Offset) const { return FIntRect(Min + Offset, Max + Offset); }
	constexpr FIntRect operator-(const FIntPoint& Offset) const { return FIntRect(Min - Offset, Max - Offset); }
	constexpr FIntRect operator*(int32 Scale) const { return FIntRect(Min * Scale, Max * Scale); }
	constexpr FIntRect& operator+=(const FIntPoint& Offset) { return *this = *this + Offset; }
	constexpr FIntRect& operator-=(const FIntPoint& Offset) { return *this = *this - Offset; }
};
