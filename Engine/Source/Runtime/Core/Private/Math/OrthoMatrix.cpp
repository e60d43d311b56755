/*
 * Builds an orthographic projection that maps depth z to (z + ZOffset) * ZScale.
 */
#include "Math/OrthoMatrix.h"

FOrthoMatrix::FOrthoMatrix(double Width, double Height, double ZScale, double ZOffset)
{
	// A zero width or height falls back to a scale of 1.
	M[0][0] = (Width != 0.0) ? (1.0 / Width) : 1.0;
	M[1][1] = (Height != 0.0) ? (1.0 / Height) : 1.0;
	M[2][2] = ZScale;
	M[3][2] = ZOffset * ZScale;
	M[3][3] = 1.0;
}
