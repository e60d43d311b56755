#pragma once

#include "RHIBuffer.h"
#include "RHITexture.h"

// A shader's read-write view of a whole buffer or texture; holds what it views.
class RHI_API FRHIUnorderedAccessView : public FRHIResource
{
public:
	explicit FRHIUnorderedAccessView(FRHITexture* InTexture) : Texture(InTexture) {}
	explicit FRHIUnorderedAccessView(FRHIBuffer* InBuffer) : Buffer(InBuffer) {}

	FRHITexture* GetTexture() const { return Texture; }
	FRHIBuffer* GetBuffer() const { return Buffer; }

private:
	FTextureRHIRef Texture;
	FBufferRHIRef Buffer;
};

using FUnorderedAccessViewRHIRef = TRefCountPtr<FRHIUnorderedAccessView>;
