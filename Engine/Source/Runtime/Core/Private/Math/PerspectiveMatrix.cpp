/*
 * Builds perspective projections from half angles in radians, copying view depth into W for the
 * later divide.
 */
#include "Math/PerspectiveMatrix.h"

namespace
{
	/** Depth scale: far / (far - near); with coinciding planes the far plane is taken at infinity. */
	double DepthScale(double MinZ, double MaxZ)
	{
		return (MinZ == MaxZ) ? 1.0 : MaxZ / (MaxZ - MinZ);
	}
}

FPerspectiveMatrix::FPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ, double MaxZ)
{
	M[0][0] = MultFOVX / FMath::Tan(HalfFOVX);
	M[1][1] = MultFOVY / FMath::Tan(HalfFOVY);
	M[2][2] = DepthScale(MinZ, MaxZ);
	M[2][3] = 1.0;
	// With planes at 10 and 100 the scale is about 1.111 and this term -11.11: depth 10 gives 0,
	// and depth 100 gives 100, which divided by W is 1.
	M[3][2] = -MinZ * DepthScale(MinZ, MaxZ);
}

FPerspectiveMatrix::FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ)
{
	M[0][0] = 1.0 / FMath::Tan(HalfFOV);
	M[1][1] = Width / FMath::Tan(HalfFOV) / Height;
	M[2][2] = DepthScale(MinZ, MaxZ);
	M[2][3] = 1.0;
	M[3][2] = -MinZ * DepthScale(MinZ, MaxZ);
}

// Passing MinZ twice selects the infinite far plane.
FPerspectiveMatrix::FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ)
    : FPerspectiveMatrix(HalfFOV, Width, Height, MinZ, MinZ)
{
}
