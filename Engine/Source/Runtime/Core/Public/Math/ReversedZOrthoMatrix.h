#pragma once

#include "Math/Matrix.h"

/** An orthographic projection like FOrthoMatrix with depth reversed: 1 - (Z + ZOffset) * ZScale. */
struct FReversedZOrthoMatrix : public FMatrix
{
	FReversedZOrthoMatrix(double Width, double Height, double ZScale, double ZOffset);
};
