/*
 * Declares a reflected structure and class without a body macro.
 */
#pragma once

#include "CoreMinimal.h"
#include "MissingGeneratedBody.generated.h"

USTRUCT()
struct FNoBodyRecord
{
	UPROPERTY()
	int32 Value = 0;
};

UCLASS()
class UNoBodyObject : public UObject
{
public:
	UNoBodyObject();
};
