#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "PixelFormat.h"
#include "ReadSurfaceDataFlags.h"

// How a render target's format stores a linear colour, and how the stored value reads back. Stored
// values are floats in the format's steps: multiples of 1/255 for 8-bit channels, sRGB-encoded when
// the target is; channels the format lacks read 0 (alpha reads 1).
namespace RenderTargetPixelCodec
{
	FLinearColor Encode(const FLinearColor& Linear, ETextureRenderTargetFormat Format, bool bSRGB);
	FLinearColor DecodeToLinear(const FLinearColor& Stored, ETextureRenderTargetFormat Format, bool bSRGB);
	FColor ToColor(const FLinearColor& Stored, ETextureRenderTargetFormat Format, FReadSurfaceDataFlags Flags);

	// The device format of the target's copy on the card; every float format is kept at 32 bits.
	EPixelFormat GetDevicePixelFormat(ETextureRenderTargetFormat Format);
	bool IsFixedPoint(ETextureRenderTargetFormat Format);
}
