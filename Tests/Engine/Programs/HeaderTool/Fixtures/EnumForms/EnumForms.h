/*
 * Declares reflected enumerations and a structure that uses three of them as properties.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EnumForms.generated.h"

// The three ways an enumeration is written, with explicit and implicit values.
UENUM(BlueprintType)
enum class EColorChannel : uint8
{
	Red = 1,
	// Counts on from Red, so Green is 2 and Blue 3.
	Green,
	Blue UMETA(Hidden),
	Alpha = 8,
};

UENUM()
enum ETechKingdom
{
	Plantae,
	Fungi = 4,
	// Follows Fungi, so it is 5.
	Animalia,
};

UENUM(BlueprintType)
namespace EStopReason
{
	// The namespace carries the reflected name; the values belong to its inner Type.
	enum Type : int
	{
		Destroyed,
		Quit,
	};
}

// An enumeration without values.
UENUM()
enum class EEmptyEnum
{
};

USTRUCT(BlueprintType)
struct FEnumHolder
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	EColorChannel Channel = EColorChannel::Red;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ETechKingdom> Kingdom = Plantae;

	UPROPERTY()
	TEnumAsByte<EStopReason::Type> Reason;

	UPROPERTY()
	TArray<EColorChannel> Channels;
};
