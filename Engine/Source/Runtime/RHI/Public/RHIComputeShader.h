/*
 * Pairs shader code with reference counting; it keeps its own copy, which callers can only read.
 */
#pragma once

#include "RHIResource.h"
#include "RHIShaderCode.h"

class RHI_API FRHIComputeShader : public FRHIResource
{
public:
	explicit FRHIComputeShader(const FRHIShaderCode& InCode) : Code(InCode) {}

	const FRHIShaderCode& GetCode() const { return Code; }

private:
	FRHIShaderCode Code;
};

using FComputeShaderRHIRef = TRefCountPtr<FRHIComputeShader>;
