#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/TextureDefines.h"
#include "RenderCommandFence.h"
#include "Texture.generated.h"

class FTextureResource;

// The base of every texture: its settings on the game thread and its rendering resource, which
// the rendering thread owns. A resource is replaced by UpdateResource and released on the
// rendering thread after every command enqueued before; the texture finishes its destruction only
// once that release has run.
UCLASS(abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture();
	explicit UTexture(const FObjectInitializer& ObjectInitializer);

	TEnumAsByte<TextureCompressionSettings> CompressionSettings;

	// Whether 8-bit colours are stored sRGB-encoded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture)
	bool SRGB;

	// Game thread: the current rendering resource, null before the first UpdateResource.
	FTextureResource* GetResource() const;

	// Game thread: builds a new resource from the current settings in place of the old one.
	virtual void UpdateResource();

	// Game thread: releases the resource after the commands already enqueued.
	void ReleaseResource();

	virtual void PostLoad() override;
	virtual void BeginDestroy() override;
	virtual bool IsReadyForFinishDestroy() override;

protected:
	// A new resource for the current settings, or null when the texture cannot have one.
	virtual FTextureResource* CreateResource();

	// Game thread: hands a resource made by CreateResource to the rendering thread.
	void SetResource(FTextureResource* NewResource);

private:
	void InitializeDefaults();

	FTextureResource* Resource = nullptr;
	FRenderCommandFence ReleaseFence;
};
