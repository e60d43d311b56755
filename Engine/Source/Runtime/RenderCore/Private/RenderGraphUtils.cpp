/*
 * Helpers that add common passes to a graph: clearing a buffer, copying one for readback and
 * dispatching a compute shader. Each only records a lambda, which runs at the graph's Execute, so
 * what a lambda captures by pointer has to live until then.
 */
#include "RenderGraphUtils.h"

#include "RHIGPUReadback.h"

void AddClearUAVPass(FRDGBuilder& GraphBuilder, FRDGBufferUAVRef BufferUAV, uint32 Value, ERDGPassFlags ComputePassFlags)
{
	FRHIUnorderedAccessView* View = BufferUAV->GetRHI();
	// Value is captured by copy because this function has returned by the time the pass runs.
	GraphBuilder.AddPass(RDG_EVENT_NAME("ClearUAV(%s)", BufferUAV->GetParent()->Name), &Value, ComputePassFlags,
	                     [View, Value](FRHICommandList& RHICmdList) { RHICmdList.ClearUAVUint(View, Value); });
}

void AddEnqueueCopyPass(FRDGBuilder& GraphBuilder, FRHIGPUBufferReadback* Readback, FRDGBufferRef Buffer, uint32 NumBytes)
{
	FRHIBuffer* Source = Buffer->GetRHI();
	// The caller keeps Readback alive until the graph has executed.
	GraphBuilder.AddPass(RDG_EVENT_NAME("EnqueueCopy(%s)", Buffer->Name), Readback, ERDGPassFlags::Copy,
	                     [Readback, Source, NumBytes](FRHICommandList& RHICmdList)
	                     { Readback->EnqueueCopy(RHICmdList, Source, NumBytes); });
}

void FComputeShaderUtils::AddPassInternal(FRDGBuilder& GraphBuilder, FRDGEventName&& PassName, ERDGPassFlags PassFlags,
                                          const FShader* Shader, const FShaderParametersMetadata* ParametersMetadata,
                                          const void* Parameters, FIntVector GroupCount)
{
	checkf(Shader, TEXT("Compute pass %s has no shader"), PassName.GetTCHAR());
	// The shader's bindings are byte offsets into its own structure, so another one would be read
	// at the wrong places. The metadata pointers are compared, so a different structure with an
	// equal layout is refused too.
	checkf(ParametersMetadata == Shader->GetType()->GetRootParametersMetadata(),
	       TEXT("Compute pass %s: the parameters are not the shader's parameter structure"), PassName.GetTCHAR());
	GraphBuilder.AddPass(MoveTemp(PassName), Parameters, PassFlags,
	                     [Shader, Parameters, GroupCount](FRHICommandList& RHICmdList)
	                     {
		                     // A count such as (8, 0, 1) makes the pass do nothing. Negative
		                     // counts must stop here as well: cast to uint32, -1 would become
		                     // 4294967295 groups.
		                     if (GroupCount.X <= 0 || GroupCount.Y <= 0 || GroupCount.Z <= 0)
		                     {
			                     return;
		                     }
		                     FRHIComputeShader* ComputeShader = Shader->GetComputeShader();
		                     RHICmdList.SetComputeShader(ComputeShader);
		                     // The parameters are read now, through the caller's pointer, so
		                     // changes made after the pass was added are seen.
		                     SetShaderParameters(RHICmdList, *Shader, ComputeShader, Parameters);
		                     RHICmdList.DispatchComputeShader(uint32(GroupCount.X), uint32(GroupCount.Y), uint32(GroupCount.Z));
	                     });
}
