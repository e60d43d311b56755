#pragma once

#include "Math/QuatRotationTranslationMatrix.h"

/** Rotation by a unit quaternion, no translation. */
struct FQuatRotationMatrix : public FQuatRotationTranslationMatrix
{
	explicit FQuatRotationMatrix(const FQuat& Q) : FQuatRotationTranslationMatrix(Q, FVector::ZeroVector) {}

	static FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};
