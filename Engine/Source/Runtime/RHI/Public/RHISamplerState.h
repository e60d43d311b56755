#pragma once

#include "RHIDefinitions.h"
#include "RHIResource.h"

struct FSamplerStateInitializerRHI
{
	ESamplerFilter Filter = SF_Point;
	ESamplerAddressMode AddressU = AM_Wrap;
	ESamplerAddressMode AddressV = AM_Wrap;
	ESamplerAddressMode AddressW = AM_Wrap;
	float MipBias = 0.f;
	int32 MaxAnisotropy = 0;
	uint32 BorderColor = 0;
	ESamplerCompareFunction SamplerComparisonFunction = SCF_Never;

	friend bool operator==(const FSamplerStateInitializerRHI&, const FSamplerStateInitializerRHI&) = default;
};

// How a shader reads a texture. The device makes its own sampler from the settings when one is
// bound, so a sampler state outlives any one device.
class RHI_API FRHISamplerState : public FRHIResource
{
public:
	explicit FRHISamplerState(const FSamplerStateInitializerRHI& InInitializer) : Initializer(InInitializer) {}

	const FSamplerStateInitializerRHI& GetInitializer() const { return Initializer; }

private:
	FSamplerStateInitializerRHI Initializer;
};

using FSamplerStateRHIRef = TRefCountPtr<FRHISamplerState>;
