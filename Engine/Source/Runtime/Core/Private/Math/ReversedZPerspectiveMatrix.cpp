/*
 * Builds perspective projection matrices whose depth runs from 1 at the near plane down to 0 at
 * the far plane.
 */
#include "Math/ReversedZPerspectiveMatrix.h"

namespace
{
	// With MinZ 10 and MaxZ 110 the terms are -0.1 and 11: view depth 10 gives (-1 + 11) / 10 = 1,
	// and 110 gives 0.
	void SetReversedDepth(FMatrix& Matrix, double MinZ, double MaxZ)
	{
		// Coinciding planes mean an infinitely far plane: depth = MinZ / view depth.
		Matrix.M[2][2] = (MinZ == MaxZ) ? 0.0 : MinZ / (MinZ - MaxZ);
		Matrix.M[2][3] = 1.0;
		Matrix.M[3][2] = (MinZ == MaxZ) ? MinZ : -MaxZ * MinZ / (MinZ - MaxZ);
	}
}

FReversedZPerspectiveMatrix::FReversedZPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ,
                                                         double MaxZ)
{
	M[0][0] = MultFOVX / FMath::Tan(HalfFOVX);
	M[1][1] = MultFOVY / FMath::Tan(HalfFOVY);
	SetReversedDepth(*this, MinZ, MaxZ);
}

FReversedZPerspectiveMatrix::FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ)
{
	M[0][0] = 1.0 / FMath::Tan(HalfFOV);
	M[1][1] = Width / FMath::Tan(HalfFOV) / Height;
	SetReversedDepth(*this, MinZ, MaxZ);
}

// Passing MinZ for both planes selects the infinite far plane.
FReversedZPerspectiveMatrix::FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ)
    : FReversedZPerspectiveMatrix(HalfFOV, Width, Height, MinZ, MinZ)
{
}
