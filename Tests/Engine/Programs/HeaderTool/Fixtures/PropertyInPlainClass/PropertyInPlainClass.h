/*
 * Places UPROPERTY outside reflected types, beside one well-formed enumeration.
 */
#pragma once

#include "CoreMinimal.h"
#include "PropertyInPlainClass.generated.h"

struct FPlainRecord
{
	UPROPERTY()
	int32 Value = 0;
};

UPROPERTY()
int32 GlobalValue = 0;

UENUM()
enum class EStillFine : uint8
{
	Only,
};
