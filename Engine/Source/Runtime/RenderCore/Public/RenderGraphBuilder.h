#pragma once

#include "RHICommandList.h"
#include "RenderGraphResources.h"
#include "Templates/Function.h"

#include <memory>
#include <vector>

// A graph of passes for one render command. Resources and parameter blocks are made as the graph
// is built; Execute runs the passes in the order added on the command list and hands the work to
// the card without waiting for it. Rendering thread only.
class RENDERCORE_API FRDGBuilder
{
public:
	explicit FRDGBuilder(FRHICommandListImmediate& InRHICmdList, FRDGEventName InName = FRDGEventName(),
	                     ERDGBuilderFlags InFlags = ERDGBuilderFlags::None);
	~FRDGBuilder();
	FRDGBuilder(const FRDGBuilder&) = delete;
	FRDGBuilder& operator=(const FRDGBuilder&) = delete;

	FRDGTextureRef RegisterExternalTexture(const TRefCountPtr<IPooledRenderTarget>& ExternalPooledTexture,
	                                       ERDGTextureFlags Flags = ERDGTextureFlags::None);
	FRDGTextureSRVRef CreateSRV(const FRDGTextureSRVDesc& Desc);
	FRDGBufferRef CreateBuffer(const FRDGBufferDesc& Desc, const TCHAR* Name, ERDGBufferFlags Flags = ERDGBufferFlags::None);
	FRDGBufferUAVRef CreateUAV(FRDGBufferRef Buffer, EPixelFormat Format = PF_Unknown,
	                           ERDGUnorderedAccessViewFlags Flags = ERDGUnorderedAccessViewFlags::None);
	FRDGBufferSRVRef CreateSRV(FRDGBufferRef Buffer, EPixelFormat Format = PF_Unknown);

	// A zeroed parameter block that lives as long as the graph.
	template <typename ParameterStructType>
	ParameterStructType* AllocParameters()
	{
		auto Block = std::make_unique<FParameterBlock<ParameterStructType>>();
		ParameterStructType* Parameters = &Block->Parameters;
		ParameterBlocks.push_back(std::move(Block));
		return Parameters;
	}

	// Parameters name what the pass reads and writes; the lambda records its work.
	template <typename ParameterStructType, typename ExecuteLambdaType>
	void AddPass(FRDGEventName&& Name, const ParameterStructType* Parameters, ERDGPassFlags Flags, ExecuteLambdaType&& ExecuteLambda)
	{
		AddPassInternal(MoveTemp(Name), Flags, TUniqueFunction<void(FRHICommandList&)>(Forward<ExecuteLambdaType>(ExecuteLambda)));
	}

	void Execute();

	FRHICommandListImmediate& RHICmdList;

private:
	struct FParameterBlockBase
	{
		virtual ~FParameterBlockBase() = default;
	};

	template <typename ParameterStructType>
	struct FParameterBlock : FParameterBlockBase
	{
		ParameterStructType Parameters{};
	};

	struct FPass
	{
		FRDGEventName Name;
		ERDGPassFlags Flags;
		TUniqueFunction<void(FRHICommandList&)> Execute;
	};

	void AddPassInternal(FRDGEventName&& Name, ERDGPassFlags Flags, TUniqueFunction<void(FRHICommandList&)>&& Execute);

	FRDGEventName Name;
	bool bExecuted = false;
	std::vector<FPass> Passes;
	std::vector<std::unique_ptr<FParameterBlockBase>> ParameterBlocks;
	std::vector<std::unique_ptr<FRDGTexture>> Textures;
	std::vector<std::unique_ptr<FRDGTextureSRV>> TextureSRVs;
	std::vector<std::unique_ptr<FRDGBuffer>> Buffers;
	std::vector<std::unique_ptr<FRDGBufferUAV>> BufferUAVs;
	std::vector<std::unique_ptr<FRDGBufferSRV>> BufferSRVs;
};
