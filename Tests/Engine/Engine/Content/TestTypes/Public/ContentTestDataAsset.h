/*
 * Holds editable properties of several kinds, from a number to a list, and a link to another
 * asset.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ContentTestRecord.h"
#include "ContentTestDataAsset.generated.h"

// A data asset that may refer to another one.
UCLASS()
class UContentTestDataAsset : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Cost = 0;

	UPROPERTY(EditAnywhere)
	FString Title;

	UPROPERTY(EditAnywhere)
	TArray<float> Weights;

	UPROPERTY(EditAnywhere)
	EContentTestMood Mood = EContentTestMood::Calm;

	// Has the same class as its owner, so assets can form a chain.
	UPROPERTY(EditAnywhere)
	TObjectPtr<UContentTestDataAsset> Next;
};
