#pragma once

#include "Math/Matrix.h"
#include "Math/Quat.h"

/** Rotation by a unit quaternion, then translation to Origin. */
struct FQuatRotationTranslationMatrix : public FMatrix
{
	FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin);

	static FMatrix Make(const FQuat& Q, const FVector& Origin) { return FQuatRotationTranslationMatrix(Q, Origin); }
};
