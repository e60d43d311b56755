#pragma once

#include "CoreMinimal.h"

// The Location, Rotation and Scale lines of an actor or component; what is not given is the identity.
struct ENGINE_API FTransformDescription
{
	bool bHasLocation = false;
	bool bHasRotation = false;
	bool bHasScale = false;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector::OneVector;

	// The line of the first transform line given, 0 when none is.
	int32 FirstLine = 0;

	bool IsGiven() const { return bHasLocation || bHasRotation || bHasScale; }
	FTransform ToTransform() const;
};
