#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Texture2D.generated.h"

// A two-dimensional image asset, loaded from a .asset file like other assets; content refers to it
// by object path, as an icon.
UCLASS(MinimalAPI, BlueprintType)
class UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 SizeX = 0;

	UPROPERTY(EditAnywhere)
	int32 SizeY = 0;

	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
};
