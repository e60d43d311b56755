#pragma once

#include "Math/Matrix.h"

/**
 * The view matrix of an eye at EyePosition looking at LookAtPosition: view X to the right, view Y
 * towards UpVector, view Z (depth) along the line of sight.
 */
struct FLookAtMatrix : public FMatrix
{
	FLookAtMatrix(const FVector& EyePosition, const FVector& LookAtPosition, const FVector& UpVector);
};
