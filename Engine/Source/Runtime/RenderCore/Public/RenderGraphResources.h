/*
 * Wraps RHI textures, buffers and their views for use in a render graph. A view points back to its
 * parent with a bare pointer, while the RHI objects are held by counted references. Shader binding
 * follows these links: a texture view leads to its parent's texture, a buffer view to its own RHI
 * view.
 */
#pragma once

#include "DynamicRHI.h"
#include "RenderGraphDefinitions.h"
#include "RenderTargetPool.h"

// The graph's resources. They live as long as their graph builder; the RHI objects they wrap are
// counted and outlive it as long as the card needs them.
class RENDERCORE_API FRDGTexture
{
public:
	FRDGTexture(const TCHAR* InName, const TRefCountPtr<IPooledRenderTarget>& InPooled) : Name(InName), Pooled(InPooled) {}

	// Only the pointer is kept, so the text must outlive the texture; a literal does.
	const TCHAR* Name;
	// Null when the texture was made without a pooled target.
	FRHITexture* GetRHI() const { return Pooled ? Pooled->GetRHI() : nullptr; }

private:
	TRefCountPtr<IPooledRenderTarget> Pooled;
};
using FRDGTextureRef = FRDGTexture*;

struct FRDGTextureSRVDesc
{
	FRDGTextureSRVDesc() = default;
	// Every mip level and slice of the texture.
	explicit FRDGTextureSRVDesc(FRDGTextureRef InTexture) : Texture(InTexture) {}
	static FRDGTextureSRVDesc Create(FRDGTextureRef InTexture) { return FRDGTextureSRVDesc(InTexture); }

	FRDGTextureRef Texture = nullptr;
};

// Holds no RHI view of its own; users go through GetParent() to the texture.
class RENDERCORE_API FRDGTextureSRV
{
public:
	explicit FRDGTextureSRV(const FRDGTextureSRVDesc& InDesc) : Desc(InDesc) {}
	FRDGTextureRef GetParent() const { return Desc.Texture; }
	const FRDGTextureSRVDesc& GetDesc() const { return Desc; }

private:
	FRDGTextureSRVDesc Desc;
};
using FRDGTextureSRVRef = FRDGTextureSRV*;

struct FRDGBufferDesc
{
	// A structured buffer that shaders read and write.
	static FRDGBufferDesc CreateStructuredDesc(uint32 BytesPerElement, uint32 NumElements)
	{
		FRDGBufferDesc Desc;
		Desc.BytesPerElement = BytesPerElement;
		Desc.NumElements = NumElements;
		// The unordered-access and shader-resource bits are what allow both a UAV and an SRV on
		// the same buffer.
		Desc.Usage = BUF_Static | BUF_UnorderedAccess | BUF_ShaderResource | BUF_StructuredBuffer;
		return Desc;
	}

	// In bytes: 16 per element and 100 elements give 1600. The product is 32-bit, so it must stay
	// below 4 GiB.
	uint32 GetSize() const { return BytesPerElement * NumElements; }

	uint32 BytesPerElement = 1;
	uint32 NumElements = 1;
	// A description filled in by hand must set this itself; only CreateStructuredDesc chooses
	// flags.
	EBufferUsageFlags Usage = BUF_None;
};

class RENDERCORE_API FRDGBuffer
{
public:
	FRDGBuffer(const TCHAR* InName, const FRDGBufferDesc& InDesc, FBufferRHIRef InBuffer) : Name(InName), Desc(InDesc), Buffer(InBuffer) {}

	const TCHAR* Name;
	// Const, so the description cannot drift from the buffer supplied with it.
	const FRDGBufferDesc Desc;
	// Null without a device.
	FRHIBuffer* GetRHI() const { return Buffer; }

private:
	FBufferRHIRef Buffer;
};
using FRDGBufferRef = FRDGBuffer*;

class RENDERCORE_API FRDGBufferUAV
{
public:
	FRDGBufferUAV(FRDGBufferRef InBuffer, FUnorderedAccessViewRHIRef InView) : Buffer(InBuffer), View(InView) {}
	FRDGBufferRef GetParent() const { return Buffer; }
	FRHIUnorderedAccessView* GetRHI() const { return View; }

private:
	// Not counted: the parent must outlive any use of GetParent(), whereas View keeps its RHI
	// object alive by itself.
	FRDGBufferRef Buffer;
	FUnorderedAccessViewRHIRef View;
};
using FRDGBufferUAVRef = FRDGBufferUAV*;

class RENDERCORE_API FRDGBufferSRV
{
public:
	FRDGBufferSRV(FRDGBufferRef InBuffer, FShaderResourceViewRHIRef InView) : Buffer(InBuffer), View(InView) {}
	FRDGBufferRef GetParent() const { return Buffer; }
	// Borrowed from the counted reference; a caller that keeps it longer than this object needs a
	// reference of its own.
	FRHIShaderResourceView* GetRHI() const { return View; }

private:
	FRDGBufferRef Buffer;
	FShaderResourceViewRHIRef View;
};
using FRDGBufferSRVRef = FRDGBufferSRV*;
