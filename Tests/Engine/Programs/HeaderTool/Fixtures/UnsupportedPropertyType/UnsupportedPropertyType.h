/*
 * Tries property types from maps and nested arrays to a structure pointer, plain int, an object by
 * value and a fixed array.
 */
#pragma once

#include "CoreMinimal.h"
#include "UnsupportedPropertyType.generated.h"

USTRUCT()
struct FUnsupportedTypes
{
	GENERATED_BODY()

	UPROPERTY()
	TMap<FString, int32> Scores;

	UPROPERTY()
	TArray<TArray<float>> Rows;

	UPROPERTY()
	FVector* Where = nullptr;

	UPROPERTY()
	int Count = 0;

	UPROPERTY()
	TUniquePtr<FString> Owned;

	UPROPERTY()
	UObject Inline;

	UPROPERTY()
	float Samples[4];
};
