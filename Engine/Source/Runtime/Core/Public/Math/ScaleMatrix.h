#pragma once

#include "Math/Matrix.h"

/** Scaling along the axes, no rotation or translation. */
struct FScaleMatrix : public FMatrix
{
	explicit FScaleMatrix(double Scale) : FScaleMatrix(FVector(Scale)) {}
	explicit FScaleMatrix(const FVector& Scale);

	static FMatrix Make(double Scale) { return FScaleMatrix(Scale); }
	static FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
