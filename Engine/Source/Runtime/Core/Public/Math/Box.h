#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/Vector.h"

/**
 * An axis-aligned box. A box starts invalid (empty) and becomes valid when a point or box is added;
 * IsValid is a byte, as in the engine, because reflection and serialisation read it as one.
 */
struct FBox
{
	FVector Min;
	FVector Max;
	uint8 IsValid = 0;

	constexpr FBox() = default;
	constexpr explicit FBox(EForceInit) {}
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	/** The bounds of Count points; no points give an invalid box. */
	FBox(const FVector* Points, int32 Count);

	static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

	/** Grows the box to include Other; an invalid box becomes the single point. */
	FBox& operator+=(const FVector& Other);
	/** Grows the box to include Other; invalid boxes add nothing. */
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }
	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox& Other) const { return !(*this == Other); }
	bool Equals(const FBox& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

	FVector GetCenter() const { return (Min + Max) * 0.5; }
	/** Half the size along each axis. */
	FVector GetExtent() const { return (Max - Min) * 0.5; }
	FVector GetSize() const { return Max - Min; }
	double GetVolume() const;
	void GetCenterAndExtents(FVector& Center, FVector& Extents) const;

	/** Strictly inside: a point on a face is not inside. */
	bool IsInside(const FVector& In) const;
	/** Inside or on a face. */
	bool IsInsideOrOn(const FVector& In) const;
	/** Whether Other lies strictly inside this box. */
	bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	/** Whether the boxes overlap or touch. */
	bool Intersect(const FBox& Other) const;
	/** The overlap of the two boxes; boxes that do not meet give an invalid box. */
	FBox Overlap(const FBox& Other) const;
	FVector GetClosestPointTo(const FVector& Point) const;
	double ComputeSquaredDistanceToPoint(const FVector& Point) const;

	FBox ExpandBy(double W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
	FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }
	FBox MoveTo(const FVector& Destination) const;

	/** The axis-aligned bounds of this box after M; an invalid box stays invalid. */
	FBox TransformBy(const FMatrix& M) const;
	FBox TransformBy(const FTransform& M) const;
	FBox InverseTransformBy(const FTransform& M) const;
	/** "IsValid=true, Min=(X=... ), Max=(X=... )". */
	FString ToString() const;
};
