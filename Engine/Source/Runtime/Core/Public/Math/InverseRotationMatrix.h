#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

/** The rotation that undoes Rot: yaw back, then pitch back, then roll back. */
struct FInverseRotationMatrix : public FMatrix
{
	explicit FInverseRotationMatrix(const FRotator& Rot);
};
