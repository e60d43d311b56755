#pragma once

#include "RHIDefinitions.h"
#include "RHIResource.h"

// A linear block of the graphics card's memory: a structured buffer when Stride is not 0.
class RHI_API FRHIBuffer : public FRHIResource
{
public:
	FRHIBuffer(const TCHAR* InName, uint32 InSize, uint32 InStride, EBufferUsageFlags InUsage)
	    : Name(InName), Size(InSize), Stride(InStride), Usage(InUsage)
	{
	}

	const FString& GetName() const { return Name; }
	uint32 GetSize() const { return Size; }
	uint32 GetStride() const { return Stride; }
	EBufferUsageFlags GetUsage() const { return Usage; }

private:
	FString Name;
	uint32 Size;
	uint32 Stride;
	EBufferUsageFlags Usage;
};

using FBufferRHIRef = TRefCountPtr<FRHIBuffer>;
