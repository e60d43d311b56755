/*
 * Manages the render resource behind a texture across the game and render threads. UpdateResource
 * swaps in whatever CreateResource returns, and the replaced resource is deleted on the render
 * thread. Destruction waits on a fence for that deletion.
 */
#include "Engine/Texture.h"

#include "Async/TaskGraphInterfaces.h"

#include "RenderingThread.h"
#include "TextureResource.h"

UTexture::UTexture()
{
	InitializeDefaults();
}

UTexture::UTexture(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UTexture::InitializeDefaults()
{
	CompressionSettings = TC_Default;
	SRGB = true;
}

FTextureResource* UTexture::GetResource() const
{
	return Resource;
}

void UTexture::UpdateResource()
{
	SetResource(CreateResource());
}

void UTexture::ReleaseResource()
{
	SetResource(nullptr);
	// Begun after the delete command is enqueued, so a completed fence means the resource is gone.
	ReleaseFence.BeginFence();
}

// The base class has no resource; subclasses override this to supply one.
FTextureResource* UTexture::CreateResource()
{
	return nullptr;
}

void UTexture::SetResource(FTextureResource* NewResource)
{
	check(IsInGameThread());
	FTextureResource* OldResource = Resource;
	Resource = NewResource;
	if (NewResource)
	{
		BeginInitResource(NewResource);
	}
	if (OldResource)
	{
		// Commands enqueued before still name the old resource; they run first.
		ENQUEUE_RENDER_COMMAND(DeleteTextureResource)
		(
		    [OldResource](FRHICommandListImmediate&)
		    {
			    OldResource->ReleaseResource();
			    delete OldResource;
		    });
	}
}

void UTexture::PostLoad()
{
	Super::PostLoad();
	UpdateResource();
}

void UTexture::BeginDestroy()
{
	Super::BeginDestroy();
	ReleaseResource();
}

// Holds back the final destruction until the render thread has passed the fence.
bool UTexture::IsReadyForFinishDestroy()
{
	return Super::IsReadyForFinishDestroy() && ReleaseFence.IsFenceComplete();
}
