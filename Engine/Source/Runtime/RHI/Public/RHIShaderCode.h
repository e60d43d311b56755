#pragma once

#include "CoreMinimal.h"
#include "Containers/ArrayView.h"
#include "RHIDefinitions.h"

enum class ERHIShaderResourceKind : uint8
{
	// The block of loose parameters ("$Global").
	UniformBuffer,
	Texture,
	Sampler,
	Buffer,
	RWBuffer,
	RWTexture,
};

// One descriptor a compiled shader reads, under the name its source gives it.
struct FRHIShaderResourceBinding
{
	FString Name;
	ERHIShaderResourceKind Kind = ERHIShaderResourceKind::Texture;
	uint32 Set = 0;
	uint32 Binding = 0;
};

// One loose parameter: where it lies in the shader's parameter block.
struct FRHIShaderLooseParameter
{
	FString Name;
	uint32 Offset = 0;
	uint32 Size = 0;
};

// A shader as the compiler leaves it: code for the card and what it reads, by name. Only the
// parameters the entry point really uses are here.
struct RHI_API FRHIShaderCode
{
	EShaderFrequency Frequency = SF_Compute;
	FString EntryPoint;
	TArray<uint32> Spirv;
	// A resource's index here is the slot parameters are bound to.
	TArray<FRHIShaderResourceBinding> Resources;
	TArray<FRHIShaderLooseParameter> LooseParameters;
	uint32 LooseParametersSize = 0;
	// Slot of the loose-parameter block in Resources, or INDEX_NONE when there is none.
	int32 LooseParametersSlot = INDEX_NONE;
	uint32 ThreadGroupSize[3] = {1, 1, 1};

	void Serialize(TArray<uint8>& OutBytes) const;
	// False when the bytes are not a whole shader of this format.
	bool Deserialize(TConstArrayView<uint8> Bytes);
};
