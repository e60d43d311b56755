/*
 * Matches the parameters a compiled shader expects to the members of a C++ parameter structure, by
 * name. BindForLegacyShaderParameters records for each match where the value lies in the structure
 * and where the shader wants it, and collects mismatches as text instead of stopping. An FShader
 * creates its RHI compute shader on construction; BindParameters fills its bindings as a separate
 * step.
 */
#include "Shader.h"

#include "DynamicRHI.h"
#include "ShaderParametersMetadata.h"

namespace
{
	bool IsLooseValue(EUniformBufferBaseType BaseType)
	{
		return BaseType == UBMT_BOOL || BaseType == UBMT_INT32 || BaseType == UBMT_UINT32 || BaseType == UBMT_FLOAT32;
	}

	// Whether a member of this base type can fill a compiled resource of this kind.
	bool Fits(EUniformBufferBaseType BaseType, ERHIShaderResourceKind Kind)
	{
		// UBMT_SRV fits textures and buffers, and UBMT_UAV both writable kinds, since these base
		// types do not tell which is viewed. The graph's own types do, so each fits one kind only.
		switch (Kind)
		{
			case ERHIShaderResourceKind::Texture:
				return BaseType == UBMT_TEXTURE || BaseType == UBMT_SRV || BaseType == UBMT_RDG_TEXTURE || BaseType == UBMT_RDG_TEXTURE_SRV;
			case ERHIShaderResourceKind::Sampler:
				return BaseType == UBMT_SAMPLER;
			case ERHIShaderResourceKind::Buffer:
				return BaseType == UBMT_SRV || BaseType == UBMT_RDG_BUFFER_SRV;
			case ERHIShaderResourceKind::RWBuffer:
				return BaseType == UBMT_UAV || BaseType == UBMT_RDG_BUFFER_UAV;
			case ERHIShaderResourceKind::RWTexture:
				return BaseType == UBMT_UAV || BaseType == UBMT_RDG_TEXTURE_UAV;
			default:
				return false;
		}
	}
}

void FShaderParameterBindings::BindForLegacyShaderParameters(const FShaderParameterMap& ParameterMap,
                                                             const FShaderParametersMetadata& Metadata, bool bShouldBindEverything,
                                                             TArray<FString>& OutErrors)
{
	const FRHIShaderCode& Code = ParameterMap.GetCode();
	const TCHAR* StructName = Metadata.GetStructTypeName();
	// The loops go over what the shader uses, so a structure member the shader does not read is no
	// error.
	for (const FRHIShaderLooseParameter& Loose : Code.LooseParameters)
	{
		const FShaderParametersMetadata::FMember* Member = Metadata.FindMember(Loose.Name);
		// Sizes must be equal: a 12-byte member at offset 16 for a 12-byte parameter at 32 is
		// recorded as {16, 32, 12}, while a 16-byte parameter would not match it.
		if (Member && IsLooseValue(Member->GetBaseType()) && Member->GetMemberSize() == Loose.Size)
		{
			Parameters.Add({Member->GetOffset(), Loose.Offset, Loose.Size});
		}
		else if (bShouldBindEverything)
		{
			OutErrors.Add(Member ? FString::Printf(TEXT("%s: %s.%s is not a value of %u bytes"), *Loose.Name, StructName, Member->GetName(),
			                                       Loose.Size)
			                     : FString::Printf(TEXT("%s: not a member of %s"), *Loose.Name, StructName));
		}
	}
	for (int32 Slot = 0; Slot < Code.Resources.Num(); ++Slot)
	{
		const FRHIShaderResourceBinding& Resource = Code.Resources[Slot];
		// This slot holds the loose values bound above as a block, so no structure member carries
		// its name.
		if (Slot == Code.LooseParametersSlot)
		{
			continue;
		}
		const FShaderParametersMetadata::FMember* Member = Metadata.FindMember(Resource.Name);
		if (Member && Fits(Member->GetBaseType(), Resource.Kind))
		{
			ResourceParameters.Add({Member->GetOffset(), uint16(Slot), uint8(Member->GetBaseType())});
		}
		else if (bShouldBindEverything)
		{
			OutErrors.Add(Member ? FString::Printf(TEXT("%s: %s.%s is not a resource of the kind the shader reads"), *Resource.Name,
			                                       StructName, Member->GetName())
			                     : FString::Printf(TEXT("%s: not a member of %s"), *Resource.Name, StructName));
		}
	}
}

FShader::FShader(const CompiledShaderInitializerType& Initializer)
    : Type(Initializer.Type), PermutationId(Initializer.PermutationId), Code(*Initializer.Code), ComputeShader(RHICreateComputeShader(Code))
{
}

void FShader::BindParameters(const CompiledShaderInitializerType& Initializer, const FShaderParametersMetadata& Metadata)
{
	TArray<FString> Ignored;
	// Every parameter has to bind. If the caller passed no error list, the messages are dropped
	// and the mismatched parameters just stay unbound.
	Bindings.BindForLegacyShaderParameters(Initializer.ParameterMap, Metadata, true,
	                                       Initializer.BindingErrors ? *Initializer.BindingErrors : Ignored);
}

FRHIComputeShader* FShader::GetComputeShader() const
{
	return ComputeShader;
}
