/*
 * Tries a map by reference, a returned reference and a raw character pointer in reflected
 * functions.
 */
#pragma once

#include "CoreMinimal.h"
#include "UnsupportedParameterType.generated.h"

UCLASS()
class UParameterTypes : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void Fill(TMap<FName, float>& Out, const FString& Label);

	UFUNCTION(BlueprintCallable)
	FVector& Where();

	UFUNCTION(BlueprintCallable)
	void Read(const char* Text);
};
