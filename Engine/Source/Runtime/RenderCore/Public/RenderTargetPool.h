#pragma once

#include "RHITexture.h"

// A render target the graph can take in: a counted wrapper of an RHI texture under a debug name.
class RENDERCORE_API IPooledRenderTarget : public FRHIResource
{
public:
	IPooledRenderTarget(FRHITexture* InTexture, const TCHAR* InName) : Texture(InTexture), Name(InName) {}

	FRHITexture* GetRHI() const { return Texture; }
	const FString& GetName() const { return Name; }

private:
	FTextureRHIRef Texture;
	FString Name;
};

// Wraps Texture for the graph; null for no texture.
RENDERCORE_API TRefCountPtr<IPooledRenderTarget> CreateRenderTarget(FRHITexture* Texture, const TCHAR* Name);
