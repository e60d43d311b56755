/*
 * Puts a property on a one-bit field, which has no address of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "Bitfield.generated.h"

UCLASS()
class UBitfieldObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	uint8 bVisible : 1;
};
