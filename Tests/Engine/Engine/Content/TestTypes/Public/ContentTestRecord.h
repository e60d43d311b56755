#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ContentTestRecord.generated.h"

UENUM(BlueprintType)
enum class EContentTestMood : uint8
{
	Calm,
	Angry,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnContentTestChanged, float, NewAmount);

// A result with fields of several kinds, for timeline references and printing.
USTRUCT(BlueprintType)
struct FContentTestRecord
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	float Amount = 0.f;

	UPROPERTY(BlueprintReadOnly)
	int32 Count = 0;

	UPROPERTY(BlueprintReadOnly)
	EContentTestMood Mood = EContentTestMood::Calm;
};
