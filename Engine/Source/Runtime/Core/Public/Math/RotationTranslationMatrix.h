#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

/** Rotation by a rotator (roll, then pitch, then yaw), then translation to Origin. */
struct FRotationTranslationMatrix : public FMatrix
{
	FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);

	static FMatrix Make(const FRotator& Rot, const FVector& Origin) { return FRotationTranslationMatrix(Rot, Origin); }
};
