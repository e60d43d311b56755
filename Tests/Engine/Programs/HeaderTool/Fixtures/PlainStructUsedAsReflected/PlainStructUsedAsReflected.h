/*
 * Uses a structure without USTRUCT as the type of a reflected property.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PlainStructUsedAsReflected.generated.h"

struct FPlainRecord
{
	float Amount = 0.f;
};

UCLASS()
class UPlainStructUser : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FPlainRecord Record;
};
