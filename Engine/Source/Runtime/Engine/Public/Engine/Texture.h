#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture.generated.h"

// The base of the images the engine draws with.
UCLASS(abstract, MinimalAPI, BlueprintType)
class UTexture : public UObject
{
	GENERATED_BODY()
};
