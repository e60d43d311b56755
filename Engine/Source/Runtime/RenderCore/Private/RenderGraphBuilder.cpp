/*
 * Records passes and runs them on Execute, in the order they were added and without dropping any.
 * Buffers and views are not deferred: their RHI objects are made as soon as they are asked for.
 * The builder owns the graph objects it hands out as raw pointers, so those are valid only while
 * it lives. Passes must be added before Execute, which may run once.
 */
#include "RenderGraphBuilder.h"

#include "RenderCoreLog.h"

DEFINE_LOG_CATEGORY(LogRDG);

TRefCountPtr<IPooledRenderTarget> CreateRenderTarget(FRHITexture* Texture, const TCHAR* Name)
{
	// A null texture gives a null target, which RegisterExternalTexture would then reject.
	return Texture ? new IPooledRenderTarget(Texture, Name) : nullptr;
}

FRDGBuilder::FRDGBuilder(FRHICommandListImmediate& InRHICmdList, FRDGEventName InName, ERDGBuilderFlags InFlags)
    : RHICmdList(InRHICmdList), Name(MoveTemp(InName))
{
}

FRDGBuilder::~FRDGBuilder()
{
	// Destruction does not run the passes; forgetting Execute loses their work, and this warning
	// is the only sign of it.
	UE_CLOG(!bExecuted && !Passes.empty(), LogRDG, Warning, TEXT("Graph %s was destroyed with %d passes never executed"), Name.GetTCHAR(),
	        int32(Passes.size()));
}

FRDGTextureRef FRDGBuilder::RegisterExternalTexture(const TRefCountPtr<IPooledRenderTarget>& ExternalPooledTexture, ERDGTextureFlags Flags)
{
	checkf(ExternalPooledTexture.IsValid(), TEXT("RegisterExternalTexture needs a pooled render target"));
	// The vector holds pointers to the objects, so the address returned here stays the same when
	// the vector grows.
	Textures.push_back(std::make_unique<FRDGTexture>(*ExternalPooledTexture->GetName(), ExternalPooledTexture));
	return Textures.back().get();
}

FRDGTextureSRVRef FRDGBuilder::CreateSRV(const FRDGTextureSRVDesc& Desc)
{
	TextureSRVs.push_back(std::make_unique<FRDGTextureSRV>(Desc));
	return TextureSRVs.back().get();
}

FRDGBufferRef FRDGBuilder::CreateBuffer(const FRDGBufferDesc& Desc, const TCHAR* BufferName, ERDGBufferFlags Flags)
{
	// The RHI buffer exists from here on, which is what lets CreateUAV and CreateSRV make their
	// views before the graph executes.
	Buffers.push_back(
	    std::make_unique<FRDGBuffer>(BufferName, Desc, RHICreateBuffer(BufferName, Desc.GetSize(), Desc.BytesPerElement, Desc.Usage)));
	return Buffers.back().get();
}

FRDGBufferUAVRef FRDGBuilder::CreateUAV(FRDGBufferRef Buffer, EPixelFormat Format, ERDGUnorderedAccessViewFlags Flags)
{
	BufferUAVs.push_back(std::make_unique<FRDGBufferUAV>(Buffer, RHICreateUnorderedAccessView(Buffer->GetRHI())));
	return BufferUAVs.back().get();
}

FRDGBufferSRVRef FRDGBuilder::CreateSRV(FRDGBufferRef Buffer, EPixelFormat Format)
{
	BufferSRVs.push_back(std::make_unique<FRDGBufferSRV>(Buffer, RHICreateShaderResourceView(Buffer->GetRHI())));
	return BufferSRVs.back().get();
}

void FRDGBuilder::AddPassInternal(FRDGEventName&& PassName, ERDGPassFlags Flags, TUniqueFunction<void(FRHICommandList&)>&& Execute)
{
	checkf(!bExecuted, TEXT("Pass %s added to graph %s after it executed"), PassName.GetTCHAR(), Name.GetTCHAR());
	Passes.push_back({MoveTemp(PassName), Flags, MoveTemp(Execute)});
}

void FRDGBuilder::Execute()
{
	checkf(!bExecuted, TEXT("Graph %s executed twice"), Name.GetTCHAR());
	// Set before the loop, so a pass that tries to add another while running hits the check in
	// AddPassInternal instead of growing Passes during the iteration.
	bExecuted = true;
	for (FPass& Pass : Passes)
	{
		Pass.Execute(RHICmdList);
	}
	RHICmdList.SubmitCommandsHint();
}
