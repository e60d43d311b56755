#pragma once

#include "CoreMinimal.h"

class FRHIResource;
class FRHISamplerState;
class FRHIShaderResourceView;
class FRHITexture;
class FRHIUnorderedAccessView;

// The values of one dispatch: the bytes of the loose-parameter block and a resource per slot of
// the shader's code (FRHIShaderCode::Resources).
class RHI_API FRHIBatchedShaderParameters
{
public:
	enum class EResourceType : uint8
	{
		Texture,
		ShaderResourceView,
		UnorderedAccessView,
		Sampler,
	};

	struct FResource
	{
		FRHIResource* Resource = nullptr;
		uint16 Slot = 0;
		EResourceType Type = EResourceType::Texture;
	};

	void SetShaderParameter(uint32 Offset, uint32 NumBytes, const void* Value);
	void SetShaderTexture(uint16 Slot, FRHITexture* Texture);
	void SetShaderResourceViewParameter(uint16 Slot, FRHIShaderResourceView* View);
	void SetUAVParameter(uint16 Slot, FRHIUnorderedAccessView* View);
	void SetShaderSampler(uint16 Slot, FRHISamplerState* Sampler);

	const TArray<uint8>& GetLooseParameters() const { return LooseParameters; }
	const TArray<FResource>& GetResources() const { return Resources; }

private:
	TArray<uint8> LooseParameters;
	TArray<FResource> Resources;
};
