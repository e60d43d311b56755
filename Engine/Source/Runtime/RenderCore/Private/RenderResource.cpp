/*
 * Ties the RHI objects of a resource to a flag and confines their creation and release to the
 * rendering thread. The Begin functions enqueue that work and return at once, so the resource must
 * outlive the command; ReleaseResourceAndFlush waits for it, after which the resource can be
 * destroyed.
 */
#include "RenderResource.h"

#include "RenderingThread.h"

FRenderResource::~FRenderResource()
{
	checkf(!bInitialized.load(), TEXT("A render resource was destroyed while initialised; release it on the rendering thread first"));
}

void FRenderResource::InitResource(FRHICommandListImmediate& RHICmdList)
{
	checkf(IsInRenderingThread(), TEXT("FRenderResource::InitResource: called outside the rendering thread"));
	if (!bInitialized.load())
	{
		InitRHI(RHICmdList);
		bInitialized.store(true);
	}
}

void FRenderResource::ReleaseResource()
{
	checkf(IsInRenderingThread(), TEXT("FRenderResource::ReleaseResource: called outside the rendering thread"));
	if (bInitialized.load())
	{
		// Lowered before the release, just as InitResource raises it after creation, so neither
		// runs with the flag up.
		bInitialized.store(false);
		ReleaseRHI();
	}
}

void FRenderResource::UpdateRHI(FRHICommandListImmediate& RHICmdList)
{
	checkf(IsInRenderingThread(), TEXT("FRenderResource::UpdateRHI: called outside the rendering thread"));
	if (bInitialized.load())
	{
		// The flag stays up during this rebuild, unlike in InitResource and ReleaseResource.
		ReleaseRHI();
		InitRHI(RHICmdList);
	}
}

bool FRenderResource::IsInitialized() const
{
	return bInitialized.load();
}

void BeginInitResource(FRenderResource* Resource)
{
	check(Resource);
	ENQUEUE_RENDER_COMMAND(InitCommand)([Resource](FRHICommandListImmediate& RHICmdList) { Resource->InitResource(RHICmdList); });
}

void BeginReleaseResource(FRenderResource* Resource)
{
	check(Resource);
	ENQUEUE_RENDER_COMMAND(ReleaseCommand)([Resource](FRHICommandListImmediate&) { Resource->ReleaseResource(); });
}

void ReleaseResourceAndFlush(FRenderResource* Resource)
{
	BeginReleaseResource(Resource);
	FlushRenderingCommands();
}
