#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "TestRecipeAsset.generated.h"

// A primary data asset that keeps the engine's id: its class name as the type.
UCLASS()
class UTestRecipeAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Servings = 0;
};
