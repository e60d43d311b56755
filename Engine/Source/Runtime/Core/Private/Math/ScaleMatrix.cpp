/*
 * Builds a matrix that scales X, Y and Z independently.
 */
#include "Math/ScaleMatrix.h"

FScaleMatrix::FScaleMatrix(const FVector& Scale)
{
	M[0][0] = Scale.X;
	M[1][1] = Scale.Y;
	M[2][2] = Scale.Z;
	M[3][3] = 1.0;
}
