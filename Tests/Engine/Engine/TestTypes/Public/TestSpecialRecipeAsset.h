#pragma once

#include "CoreMinimal.h"
#include "TestRecipeAsset.h"
#include "TestSpecialRecipeAsset.generated.h"

// A subclass, which the asset manager files with its base's assets.
UCLASS()
class UTestSpecialRecipeAsset : public UTestRecipeAsset
{
	GENERATED_BODY()
};
