#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "TextureRenderTarget.generated.h"

class FTextureRenderTargetResource;

// A texture that views render into.
UCLASS(abstract)
class ENGINE_API UTextureRenderTarget : public UTexture
{
	GENERATED_BODY()

public:
	UTextureRenderTarget();
	explicit UTextureRenderTarget(const FObjectInitializer& ObjectInitializer);

	// Stored linear even when SRGB is set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = RenderTarget)
	bool bForceLinearGamma;

	// Game thread: the resource to read from or render into; null before it is built.
	FTextureRenderTargetResource* GameThread_GetRenderTargetResource() const;
};
