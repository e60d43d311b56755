#pragma once

#include "Math/Matrix.h"

/** Translation by Delta, no rotation or scale. */
struct FTranslationMatrix : public FMatrix
{
	explicit FTranslationMatrix(const FVector& Delta);

	static FMatrix Make(const FVector& Delta) { return FTranslationMatrix(Delta); }
};
