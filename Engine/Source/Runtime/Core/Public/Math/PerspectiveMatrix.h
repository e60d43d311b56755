#pragma once

#include "Math/Matrix.h"
#include "Math/ReversedZPerspectiveMatrix.h"

/**
 * A perspective projection for view space with X right, Y up and Z (depth) forward: clip W is the
 * view depth, and depth maps from MinZ to 0 and MaxZ to 1. Fields of view are half-angles in radians.
 */
struct FPerspectiveMatrix : public FMatrix
{
	/** Separate horizontal and vertical half-angles, each scaled by a multiplier. */
	FPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ, double MaxZ);
	/** HalfFOV is horizontal; the vertical follows from the Width / Height aspect ratio. */
	FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ);
	/** With the far plane at infinity. */
	FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ);
};
