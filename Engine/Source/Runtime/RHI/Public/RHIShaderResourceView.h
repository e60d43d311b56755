#pragma once

#include "RHIBuffer.h"
#include "RHITexture.h"

// A shader's read-only view of a whole texture or buffer; holds what it views.
class RHI_API FRHIShaderResourceView : public FRHIResource
{
public:
	explicit FRHIShaderResourceView(FRHITexture* InTexture) : Texture(InTexture) {}
	explicit FRHIShaderResourceView(FRHIBuffer* InBuffer) : Buffer(InBuffer) {}

	FRHITexture* GetTexture() const { return Texture; }
	FRHIBuffer* GetBuffer() const { return Buffer; }

private:
	FTextureRHIRef Texture;
	FBufferRHIRef Buffer;
};

using FShaderResourceViewRHIRef = TRefCountPtr<FRHIShaderResourceView>;
