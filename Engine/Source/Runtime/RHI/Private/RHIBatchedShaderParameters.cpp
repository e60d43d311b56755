/*
 * Collects shader parameters for later use: loose values go into one byte buffer at their offsets,
 * and resources into one list tagged with slot and kind.
 */
#include "RHIBatchedShaderParameters.h"

#include "RHISamplerState.h"
#include "RHIShaderResourceView.h"
#include "RHIUnorderedAccessView.h"

#include <cstring>

void FRHIBatchedShaderParameters::SetShaderParameter(uint32 Offset, uint32 NumBytes, const void* Value)
{
	// Grows only, filling gaps with zeros: 4 bytes at offset 16 in an empty buffer make it 20
	// bytes, the first 16 zero.
	if (uint32(LooseParameters.Num()) < Offset + NumBytes)
	{
		LooseParameters.SetNumZeroed(int32(Offset + NumBytes));
	}
	std::memcpy(LooseParameters.GetData() + Offset, Value, NumBytes);
}

void FRHIBatchedShaderParameters::SetShaderTexture(uint16 Slot, FRHITexture* Texture)
{
	// Setting a slot twice keeps both entries, in call order.
	Resources.Add({static_cast<FRHIResource*>(Texture), Slot, EResourceType::Texture});
}

void FRHIBatchedShaderParameters::SetShaderResourceViewParameter(uint16 Slot, FRHIShaderResourceView* View)
{
	Resources.Add({static_cast<FRHIResource*>(View), Slot, EResourceType::ShaderResourceView});
}

void FRHIBatchedShaderParameters::SetUAVParameter(uint16 Slot, FRHIUnorderedAccessView* View)
{
	Resources.Add({static_cast<FRHIResource*>(View), Slot, EResourceType::UnorderedAccessView});
}

void FRHIBatchedShaderParameters::SetShaderSampler(uint16 Slot, FRHISamplerState* Sampler)
{
	Resources.Add({static_cast<FRHIResource*>(Sampler), Slot, EResourceType::Sampler});
}
