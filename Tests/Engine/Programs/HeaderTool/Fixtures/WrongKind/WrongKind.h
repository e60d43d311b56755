/*
 * Crosses classes, structures and enumerations as bases, values and template arguments.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "WrongKind.generated.h"

UENUM()
enum class EWrongKindMood : uint8
{
	Calm,
};

// Reflected types of one kind named where another kind is needed.
UCLASS()
class UStructAsBase : public FVector
{
	GENERATED_BODY()
};

USTRUCT()
struct FClassAsBase : public AActor
{
	GENERATED_BODY()
};

UCLASS()
class UWrongKinds : public UObject
{
	GENERATED_BODY()

public:
	// An actor class held by value instead of through a pointer.
	UPROPERTY()
	AActor OwnerByValue;

	UPROPERTY()
	TObjectPtr<FVector> StructAsObject;

	// TSubclassOf needs a class, and this is an enumeration.
	UPROPERTY()
	TSubclassOf<EWrongKindMood> EnumAsClass;

	UPROPERTY()
	TEnumAsByte<FVector> StructAsEnum;
};
