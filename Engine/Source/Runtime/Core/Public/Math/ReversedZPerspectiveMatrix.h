#pragma once

#include "Math/Matrix.h"

/**
 * A perspective projection like FPerspectiveMatrix with depth reversed: MinZ maps to 1 and MaxZ to 0
 * (or infinity to 0), which spreads floating-point depth precision evenly.
 */
struct FReversedZPerspectiveMatrix : public FMatrix
{
	FReversedZPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ, double MaxZ);
	FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ);
	/** With the far plane at infinity. */
	FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ);
};
