/*
 * Turns sampler settings given as template arguments into a sampler state: GetRHI fills an
 * initializer from them on its first call and later calls return the same object.
 */
#pragma once

#include "RHISamplerState.h"

// One shared sampler state per combination of settings, made on first use (thread-safe) and kept
// for the whole run.
template <ESamplerFilter Filter = SF_Point, ESamplerAddressMode AddressU = AM_Clamp, ESamplerAddressMode AddressV = AM_Clamp,
          ESamplerAddressMode AddressW = AM_Clamp, int32 MipBias = 0, int32 MaxAnisotropy = 1, uint32 BorderColor = 0,
          ESamplerCompareFunction SamplerComparisonFunction = SCF_Never>
class TStaticSamplerState
{
public:
	static FRHISamplerState* GetRHI()
	{
		// The static reference keeps the state alive, so callers can use the raw pointer without
		// holding a reference of their own.
		static const FSamplerStateRHIRef State = new FRHISamplerState(MakeInitializer());
		return State;
	}

private:
	static FSamplerStateInitializerRHI MakeInitializer()
	{
		FSamplerStateInitializerRHI Initializer;
		Initializer.Filter = Filter;
		Initializer.AddressU = AddressU;
		Initializer.AddressV = AddressV;
		Initializer.AddressW = AddressW;
		// The template takes the bias as an integer, so only whole mip steps can be asked for.
		Initializer.MipBias = float(MipBias);
		Initializer.MaxAnisotropy = MaxAnisotropy;
		Initializer.BorderColor = BorderColor;
		Initializer.SamplerComparisonFunction = SamplerComparisonFunction;
		return Initializer;
	}
};
