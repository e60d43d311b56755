/*
 * Combines an enumeration, a delegate, a structure and a class that refer to one another in one
 * small header.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Example.generated.h"

UENUM(BlueprintType)
enum class EExampleMood : uint8
{
	Calm,
	Angry UMETA(DisplayName = "Very angry"),
};

/* Declared at file scope ahead of UExampleObject, whose OnChanged property has this type. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnExampleChanged, float, NewAmount);

USTRUCT(BlueprintType)
struct FExampleRecord
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	float Amount = 0.f;

	UPROPERTY(BlueprintReadOnly)
	EExampleMood Mood = EExampleMood::Calm;
};

UCLASS(Config = Game)
class UExampleObject : public UObject
{
	GENERATED_BODY()

public:
	/* Returns a structure by value and takes a string by const reference. */
	UFUNCTION(BlueprintCallable)
	FExampleRecord Combine(float Amount, const FString& Label);

	UFUNCTION(BlueprintCallable)
	void Add(int32 Count);

	UPROPERTY(EditAnywhere)
	TArray<int32> Counts;

	UPROPERTY(BlueprintAssignable)
	FOnExampleChanged OnChanged;

private:
	UPROPERTY()
	TObjectPtr<UObject> Friend;
};
