#pragma once

#include "Math/RotationTranslationMatrix.h"

/**
 * A pure rotation matrix, and the builders of orthonormal bases from one or two axes. A single axis
 * takes world +Z as its up reference, or +X when the axis is within UE_KINDA_SMALL_NUMBER of vertical.
 */
struct FRotationMatrix : public FRotationTranslationMatrix
{
	explicit FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector::ZeroVector) {}

	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
	static FMatrix Make(const FQuat& Rot);

	/** X along XAxis (normalised; the zero vector gives a zero rotation part), no roll against world up. */
	static FMatrix MakeFromX(const FVector& XAxis);
	static FMatrix MakeFromY(const FVector& YAxis);
	static FMatrix MakeFromZ(const FVector& ZAxis);

	/** The first axis exact, the second made orthogonal to it; parallel axes fall back to the single-axis rule. */
	static FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
	static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
	static FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
	static FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
	static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
	static FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};
