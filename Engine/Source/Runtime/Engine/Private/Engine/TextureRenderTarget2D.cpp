/*
 * Sets up a 2D render target and rebuilds its resource when its settings change. The Init methods
 * store size and format and then call UpdateResource, which reaches CreateResource and takes a
 * snapshot through DescribeTarget. UpdateResourceImmediate compares that snapshot with the current
 * settings to choose between rebuilding and clearing.
 */
#include "Engine/TextureRenderTarget2D.h"

#include "EngineLogs.h"
#include "RenderingThread.h"
#include "TextureResource.h"

namespace
{
	// Returns false for a pixel format without a counterpart and leaves OutFormat unset, so
	// callers must test the result first.
	bool FindRenderTargetFormat(EPixelFormat PixelFormat, ETextureRenderTargetFormat& OutFormat)
	{
		switch (PixelFormat)
		{
			case PF_B8G8R8A8:
			case PF_R8G8B8A8:
				OutFormat = RTF_RGBA8;
				return true;
			case PF_G8:
				OutFormat = RTF_R8;
				return true;
			case PF_FloatRGBA:
				OutFormat = RTF_RGBA16f;
				return true;
			case PF_A32B32G32R32F:
				OutFormat = RTF_RGBA32f;
				return true;
			case PF_R32_FLOAT:
				OutFormat = RTF_R32f;
				return true;
			default:
				return false;
		}
	}

	FRenderTargetDescription DescribeTarget(const UTextureRenderTarget2D& Target)
	{
		FRenderTargetDescription Description;
		// Negative sizes become 0. A requested width of 3000000000 turns negative in the int32
		// member and so ends up here as 0.
		Description.SizeX = FMath::Max(Target.SizeX, 0);
		Description.SizeY = FMath::Max(Target.SizeY, 0);
		Description.Format = Target.RenderTargetFormat;
		Description.ClearColor = Target.ClearColor;
		Description.bSRGB = Target.IsSRGB();
		return Description;
	}
}

UTextureRenderTarget2D::UTextureRenderTarget2D()
{
	InitializeDefaults();
}

UTextureRenderTarget2D::UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UTextureRenderTarget2D::InitializeDefaults()
{
	SizeX = 1;
	SizeY = 1;
	ClearColor = FLinearColor(0.f, 1.f, 0.f, 1.f);
	RenderTargetFormat = RTF_RGBA16f;
	bAutoGenerateMips = false;
	bCanCreateUAV = false;
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
	SizeX = int32(InSizeX);
	SizeY = int32(InSizeY);
	UpdateResource();
}

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma)
{
	ETextureRenderTargetFormat Format;
	if (FindRenderTargetFormat(InOverrideFormat, Format))
	{
		RenderTargetFormat = Format;
	}
	else
	{
		UE_LOG(LogEngine, Warning, TEXT("%s: no render target format stores pixel format %s; the target keeps its format"), *GetPathName(),
		       GetPixelFormatString(InOverrideFormat));
	}
	// Set before InitAutoFormat, because the description of the new resource reads it through
	// IsSRGB.
	bForceLinearGamma = bInForceLinearGamma;
	InitAutoFormat(InSizeX, InSizeY);
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
	FTextureRenderTargetResource* Current = GameThread_GetRenderTargetResource();
	if (!Current || Current->GetDescription() != DescribeTarget(*this))
	{
		// A new resource starts cleared.
		UpdateResource();
		return;
	}
	if (bClearRenderTarget)
	{
		// The raw pointer stays good: a later replacement deletes the resource by a command queued
		// behind this one.
		ENQUEUE_RENDER_COMMAND(ClearRenderTarget)([Current](FRHICommandListImmediate& RHICmdList) { Current->Clear(RHICmdList); });
	}
}

bool UTextureRenderTarget2D::IsSRGB() const
{
	// An explicit sRGB format wins over bForceLinearGamma. For other formats the texture's SRGB
	// flag counts only while linear gamma is not forced.
	return RenderTargetFormat == RTF_RGBA8_SRGB || (SRGB && !bForceLinearGamma);
}

FTextureResource* UTextureRenderTarget2D::CreateResource()
{
	return new FTextureRenderTargetResource(DescribeTarget(*this));
}
