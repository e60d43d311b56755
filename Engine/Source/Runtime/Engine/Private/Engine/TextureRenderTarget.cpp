/*
 * Gives render targets their linear gamma default and typed access to their resource on the game
 * thread.
 */
#include "Engine/TextureRenderTarget.h"

#include "Async/TaskGraphInterfaces.h"

#include "TextureResource.h"

UTextureRenderTarget::UTextureRenderTarget()
{
	bForceLinearGamma = false;
}

UTextureRenderTarget::UTextureRenderTarget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bForceLinearGamma = false;
}

FTextureRenderTargetResource* UTextureRenderTarget::GameThread_GetRenderTargetResource() const
{
	check(IsInGameThread());
	// The cast is unchecked, so subclasses must create only resources of this type.
	return static_cast<FTextureRenderTargetResource*>(GetResource());
}
