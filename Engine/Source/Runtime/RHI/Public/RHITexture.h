#pragma once

#include "Math/IntPoint.h"
#include "Math/LinearColor.h"
#include "PixelFormat.h"
#include "RHIDefinitions.h"
#include "RHIResource.h"

// What a 2D texture is made of. Built fluently: FRHITextureCreateDesc::Create2D(...).SetFlags(...).
struct FRHITextureCreateDesc
{
	static FRHITextureCreateDesc Create2D(const TCHAR* InDebugName, int32 InSizeX, int32 InSizeY, EPixelFormat InFormat)
	{
		FRHITextureCreateDesc Desc;
		Desc.DebugName = InDebugName;
		Desc.Extent = FIntPoint(InSizeX, InSizeY);
		Desc.Format = InFormat;
		return Desc;
	}

	FRHITextureCreateDesc& SetFlags(ETextureCreateFlags InFlags)
	{
		Flags = InFlags;
		return *this;
	}

	FRHITextureCreateDesc& SetClearValue(const FLinearColor& InClearColor)
	{
		ClearColor = InClearColor;
		return *this;
	}

	FString DebugName;
	FIntPoint Extent = FIntPoint(0, 0);
	EPixelFormat Format = PF_Unknown;
	ETextureCreateFlags Flags = TexCreate_None;
	// The colour a new texture holds before anything is written.
	FLinearColor ClearColor = FLinearColor(0.f, 0.f, 0.f, 0.f);
};

// A 2D image in the graphics card's memory: a render target's copy on the card, or a graph's.
class RHI_API FRHITexture : public FRHIResource
{
public:
	explicit FRHITexture(const FRHITextureCreateDesc& InDesc) : Desc(InDesc) {}

	const FRHITextureCreateDesc& GetDesc() const { return Desc; }
	FIntPoint GetSizeXY() const { return Desc.Extent; }
	uint32 GetSizeX() const { return uint32(Desc.Extent.X); }
	uint32 GetSizeY() const { return uint32(Desc.Extent.Y); }
	EPixelFormat GetFormat() const { return Desc.Format; }
	ETextureCreateFlags GetFlags() const { return Desc.Flags; }
	const FString& GetName() const { return Desc.DebugName; }

private:
	FRHITextureCreateDesc Desc;
};

using FTextureRHIRef = TRefCountPtr<FRHITexture>;
using FTexture2DRHIRef = TRefCountPtr<FRHITexture>;
