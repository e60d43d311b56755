#pragma once

// EForceInit and ENoInit come from Misc/CoreMiscDefines.h, through CoreTypes.h.
#include "CoreTypes.h"

// Declarations of the math types, for headers that only pass them around.

namespace UE::Math
{
	template <typename T>
	struct TVector;
}

using FVector = UE::Math::TVector<double>;
using FVector3d = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;

class FString;

struct FVector2D;
struct FVector4;
struct FRotator;
struct FQuat;
struct FMatrix;
struct FTransform;
struct FPlane;
struct FBox;
struct FSphere;
struct FBoxSphereBounds;
struct FIntPoint;
struct FIntVector;
struct FIntRect;
struct FColor;
struct FLinearColor;
struct FRandomStream;
