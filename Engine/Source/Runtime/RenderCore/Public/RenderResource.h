#pragma once

#include "CoreMinimal.h"
#include "RHICommandList.h"

#include <atomic>

// A resource whose graphics-card side the rendering thread owns. Subclasses create their RHI
// objects in InitRHI and free them in ReleaseRHI; both run on the rendering thread. The game thread
// uses BeginInitResource and BeginReleaseResource, and keeps the resource alive until the release
// has run (a render command fence begun after BeginReleaseResource says when).
class RENDERCORE_API FRenderResource
{
public:
	FRenderResource() = default;
	// A resource destroyed while initialised would leave its RHI objects behind: a fatal error.
	virtual ~FRenderResource();
	FRenderResource(const FRenderResource&) = delete;
	FRenderResource& operator=(const FRenderResource&) = delete;

	virtual void InitRHI(FRHICommandListImmediate& RHICmdList) {}
	virtual void ReleaseRHI() {}

	// Rendering thread. Initialising an initialised resource, or releasing one that is not, does nothing.
	void InitResource(FRHICommandListImmediate& RHICmdList);
	void ReleaseResource();
	// Rendering thread: releases and initialises again, for a resource whose settings changed.
	void UpdateRHI(FRHICommandListImmediate& RHICmdList);

	// Any thread; true from the end of InitResource to the start of ReleaseResource.
	bool IsInitialized() const;

private:
	std::atomic<bool> bInitialized{false};
};

// Game thread: enqueue the initialisation or the release of the resource.
RENDERCORE_API void BeginInitResource(FRenderResource* Resource);
RENDERCORE_API void BeginReleaseResource(FRenderResource* Resource);
// Game thread: enqueue the release and wait until it has run.
RENDERCORE_API void ReleaseResourceAndFlush(FRenderResource* Resource);
