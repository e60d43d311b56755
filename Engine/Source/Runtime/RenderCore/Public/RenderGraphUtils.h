#pragma once

#include "GlobalShader.h"
#include "RenderGraphBuilder.h"
#include "ShaderParameterStruct.h"

class FRHIGPUBufferReadback;

// Fills every 32-bit word of the view's buffer with Value.
RENDERCORE_API void AddClearUAVPass(FRDGBuilder& GraphBuilder, FRDGBufferUAVRef BufferUAV, uint32 Value,
                                    ERDGPassFlags ComputePassFlags = ERDGPassFlags::Compute);

// Copies NumBytes of Buffer (all of it for 0) into the readback after the passes before.
RENDERCORE_API void AddEnqueueCopyPass(FRDGBuilder& GraphBuilder, FRHIGPUBufferReadback* Readback, FRDGBufferRef Buffer, uint32 NumBytes);

struct RENDERCORE_API FComputeShaderUtils
{
	// Groups of GroupSize threads enough to cover ThreadCount in each dimension.
	static FIntVector GetGroupCount(const FIntPoint& ThreadCount, int32 GroupSize)
	{
		return FIntVector((ThreadCount.X + GroupSize - 1) / GroupSize, (ThreadCount.Y + GroupSize - 1) / GroupSize, 1);
	}

	// Dispatches the shader with Parameters over GroupCount groups; no group in a dimension runs
	// nothing.
	template <typename ShaderClass>
	static void AddPass(FRDGBuilder& GraphBuilder, FRDGEventName&& PassName, ERDGPassFlags PassFlags,
	                    const TShaderRef<ShaderClass>& ComputeShader, const FShaderParametersMetadata* ParametersMetadata,
	                    typename ShaderClass::FParameters* Parameters, FIntVector GroupCount)
	{
		AddPassInternal(GraphBuilder, MoveTemp(PassName), PassFlags, ComputeShader.GetShader(), ParametersMetadata, Parameters, GroupCount);
	}

	template <typename ShaderClass>
	static void AddPass(FRDGBuilder& GraphBuilder, FRDGEventName&& PassName, ERDGPassFlags PassFlags,
	                    const TShaderRef<ShaderClass>& ComputeShader, typename ShaderClass::FParameters* Parameters, FIntVector GroupCount)
	{
		AddPass(GraphBuilder, MoveTemp(PassName), PassFlags, ComputeShader, ShaderClass::FParameters::FTypeInfo::GetStructMetadata(),
		        Parameters, GroupCount);
	}

private:
	static void AddPassInternal(FRDGBuilder& GraphBuilder, FRDGEventName&& PassName, ERDGPassFlags PassFlags, const FShader* Shader,
	                            const FShaderParametersMetadata* ParametersMetadata, const void* Parameters, FIntVector GroupCount);
};
