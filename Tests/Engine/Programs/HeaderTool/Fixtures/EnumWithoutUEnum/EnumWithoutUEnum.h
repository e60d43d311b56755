/*
 * Uses an enumeration without UENUM as a property, directly and inside TEnumAsByte.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EnumWithoutUEnum.generated.h"

enum class EPlainMood : uint8
{
	Calm,
	Angry,
};

UCLASS()
class UPlainEnumUser : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	EPlainMood Mood = EPlainMood::Calm;

	UPROPERTY()
	TEnumAsByte<EPlainMood> MoodByte;
};
