/*
 * Builds a matrix that rotates by a quaternion and then translates.
 */
#include "Math/QuatRotationTranslationMatrix.h"

FQuatRotationTranslationMatrix::FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin) : FMatrix(Q.ToMatrix())
{
	SetOrigin(Origin);
}
