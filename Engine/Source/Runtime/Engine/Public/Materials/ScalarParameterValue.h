#pragma once

#include "CoreMinimal.h"
#include "ScalarParameterValue.generated.h"

// A material instance's value for one scalar parameter.
USTRUCT(BlueprintType)
struct ENGINE_API FScalarParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	FName ParameterName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	float ParameterValue = 0.f;
};
