#pragma once

#include "Math/Matrix.h"
#include "Math/ReversedZOrthoMatrix.h"

/**
 * An orthographic projection: view X in [-Width, Width] and Y in [-Height, Height] map to [-1, 1]
 * (so Width and Height are half-extents), depth to (Z + ZOffset) * ZScale. W stays 1.
 */
struct FOrthoMatrix : public FMatrix
{
	/** A zero Width or Height leaves that axis unscaled. */
	FOrthoMatrix(double Width, double Height, double ZScale, double ZOffset);
};
