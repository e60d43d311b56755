/*
 * Copies a pass's parameter structure into shader bindings. The shader's binding tables give a
 * byte offset into the structure for each value and resource; plain values are passed on as bytes,
 * resources as pointers read from their offsets. Everything is gathered in one batch, which is
 * handed to the command list at the end.
 */
#include "ShaderParameterStruct.h"

#include "RenderGraphResources.h"
#include "ShaderParametersMetadata.h"

#include <cstring>

namespace
{
	// The member at Offset must hold a plain pointer to T. memcpy reads it without assuming
	// alignment or breaking aliasing rules.
	template <typename T>
	T* ReadPointer(const void* Parameters, uint32 Offset)
	{
		T* Pointer = nullptr;
		std::memcpy(&Pointer, static_cast<const uint8*>(Parameters) + Offset, sizeof(Pointer));
		return Pointer;
	}

	void BindResource(FRHIBatchedShaderParameters& Batched, const FShaderParameterBindings::FResourceParameter& Resource,
	                  const void* Parameters)
	{
		// BaseType decides which pointer type is read, so it must match the member's declared
		// type. Samplers and plain textures are passed on even when null, while a null graph
		// resource is skipped because its RHI object is reached through it.
		switch (EUniformBufferBaseType(Resource.BaseType))
		{
			case UBMT_SAMPLER:
				Batched.SetShaderSampler(Resource.Slot, ReadPointer<FRHISamplerState>(Parameters, Resource.MemberOffset));
				break;
			case UBMT_TEXTURE:
				Batched.SetShaderTexture(Resource.Slot, ReadPointer<FRHITexture>(Parameters, Resource.MemberOffset));
				break;
			case UBMT_RDG_TEXTURE:
				if (FRDGTexture* Texture = ReadPointer<FRDGTexture>(Parameters, Resource.MemberOffset))
				{
					Batched.SetShaderTexture(Resource.Slot, Texture->GetRHI());
				}
				break;
			case UBMT_RDG_TEXTURE_SRV:
				if (FRDGTextureSRV* View = ReadPointer<FRDGTextureSRV>(Parameters, Resource.MemberOffset))
				{
					// Binds the parent's texture itself, so the view must have been made with a
					// texture.
					Batched.SetShaderTexture(Resource.Slot, View->GetParent()->GetRHI());
				}
				break;
			case UBMT_RDG_BUFFER_SRV:
				if (FRDGBufferSRV* View = ReadPointer<FRDGBufferSRV>(Parameters, Resource.MemberOffset))
				{
					Batched.SetShaderResourceViewParameter(Resource.Slot, View->GetRHI());
				}
				break;
			case UBMT_RDG_BUFFER_UAV:
				if (FRDGBufferUAV* View = ReadPointer<FRDGBufferUAV>(Parameters, Resource.MemberOffset))
				{
					Batched.SetUAVParameter(Resource.Slot, View->GetRHI());
				}
				break;
			default:
				break;
		}
	}
}

// Parameters must be the structure that the shader's bindings were built from, since offsets are
// applied to it unchecked.
void SetShaderParameters(FRHICommandList& RHICmdList, const FShader& Shader, FRHIComputeShader* ComputeShader, const void* Parameters)
{
	const FShaderParameterBindings& Bindings = Shader.GetParameterBindings();
	FRHIBatchedShaderParameters Batched;
	for (const FShaderParameterBindings::FParameter& Parameter : Bindings.GetParameters())
	{
		Batched.SetShaderParameter(Parameter.ShaderOffset, Parameter.Size, static_cast<const uint8*>(Parameters) + Parameter.MemberOffset);
	}
	for (const FShaderParameterBindings::FResourceParameter& Resource : Bindings.GetResourceParameters())
	{
		BindResource(Batched, Resource, Parameters);
	}
	RHICmdList.SetShaderParameters(ComputeShader, Batched);
}
