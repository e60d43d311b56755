#pragma once

#include "CoreMinimal.h"
#include "RenderResource.h"
#include "RHITexture.h"
#include "UnrealClient.h"
#include "Engine/TextureRenderTarget2D.h"

// The rendering thread's side of a texture.
class ENGINE_API FTextureResource : public FRenderResource
{
public:
	// The device's copy of the texture, null without a device: made with the resource on the game
	// thread, released on the rendering thread.
	FTextureRHIRef TextureRHI;

	virtual uint32 GetSizeX() const = 0;
	virtual uint32 GetSizeY() const = 0;
};

// What a render target's resource was built from; fixed for the resource's life, so any thread can
// read it.
struct FRenderTargetDescription
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	ETextureRenderTargetFormat Format = RTF_RGBA8;
	FLinearColor ClearColor = FLinearColor::Black;
	bool bSRGB = false;

	bool operator==(const FRenderTargetDescription& Other) const;
	bool operator!=(const FRenderTargetDescription& Other) const { return !(*this == Other); }
};

// A render target's resource. Its pixels live here, on the rendering thread: renderers write them
// in linear colour and the resource stores them in its format (8-bit colours sRGB-encoded when the
// target is); when a device is up, every write also reaches the device's copy of the target.
class ENGINE_API FTextureRenderTargetResource : public FTextureResource, public FRenderTarget
{
public:
	explicit FTextureRenderTargetResource(const FRenderTargetDescription& InDescription);

	const FRenderTargetDescription& GetDescription() const;
	virtual uint32 GetSizeX() const override;
	virtual uint32 GetSizeY() const override;
	virtual FIntPoint GetSizeXY() const override;

	// The device's copy of the target; null without a device.
	FRHITexture* GetRenderTargetTexture() const;

	virtual bool ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
	                        FIntRect InRect = FIntRect(0, 0, 0, 0)) override;

	virtual void InitRHI(FRHICommandListImmediate& RHICmdList) override;
	virtual void ReleaseRHI() override;

	// Rendering thread: fills every pixel with the clear colour.
	void Clear(FRHICommandListImmediate& RHICmdList);

	// Rendering thread: stores SizeX x SizeY linear colours, row by row from the top.
	void WriteLinearPixels(FRHICommandListImmediate& RHICmdList, TConstArrayView<FLinearColor> Pixels);

	// Rendering thread: the stored pixels in linear colour, as a renderer that blends needs them.
	TArray<FLinearColor> ReadLinearPixels() const;

	// Rendering thread: the pixels of a rectangle inside the target as 8-bit colours.
	TArray<FColor> ReadColors(const FIntRect& Rect, FReadSurfaceDataFlags InFlags) const;

private:
	void UploadToDevice(FRHICommandListImmediate& RHICmdList) const;

	const FRenderTargetDescription Description;
	// Each channel as the format stores it, in [0, 1] steps of the format for the fixed-point ones.
	TArray<FLinearColor> StoredPixels;
};
