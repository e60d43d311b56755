/*
 * Keeps a render target's pixels twice: in StoredPixels, encoded for the target's format, and in a
 * device texture that receives a copy after each write. The constructor makes the texture, and
 * InitRHI sizes and clears the pixels. Reads are served from StoredPixels and not from the device:
 * directly on the rendering thread, or through ReadPixels, which queues the read from the game
 * thread and waits for it.
 */
#include "TextureResource.h"

#include "Async/TaskGraphInterfaces.h"

#include "DynamicRHI.h"
#include "Engine/RenderTargetPixelCodec.h"
#include "RenderingThread.h"

bool FRenderTargetDescription::operator==(const FRenderTargetDescription& Other) const
{
	return SizeX == Other.SizeX && SizeY == Other.SizeY && Format == Other.Format && ClearColor == Other.ClearColor && bSRGB == Other.bSRGB;
}

FTextureRenderTargetResource::FTextureRenderTargetResource(const FRenderTargetDescription& InDescription) : Description(InDescription)
{
	// Made here rather than at initialisation, so the game thread may ask for it at once and never
	// reads it while the rendering thread writes it.
	if (GetSizeX() > 0 && GetSizeY() > 0)
	{
		ETextureCreateFlags Flags = TexCreate_RenderTargetable | TexCreate_ShaderResource;
		// The sRGB flag goes only with fixed-point formats; for others bSRGB does not change the
		// texture's flags.
		if (Description.bSRGB && RenderTargetPixelCodec::IsFixedPoint(Description.Format))
		{
			Flags |= TexCreate_SRGB;
		}
		TextureRHI = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("RenderTarget"), Description.SizeX, Description.SizeY,
		                                                              RenderTargetPixelCodec::GetDevicePixelFormat(Description.Format))
		                                  .SetFlags(Flags)
		                                  .SetClearValue(Description.ClearColor));
	}
}

const FRenderTargetDescription& FTextureRenderTargetResource::GetDescription() const
{
	return Description;
}

uint32 FTextureRenderTargetResource::GetSizeX() const
{
	// Negative sizes count as 0; a bare cast would turn -1 into 4294967295.
	return uint32(FMath::Max(Description.SizeX, 0));
}

uint32 FTextureRenderTargetResource::GetSizeY() const
{
	return uint32(FMath::Max(Description.SizeY, 0));
}

FIntPoint FTextureRenderTargetResource::GetSizeXY() const
{
	return FIntPoint(int32(GetSizeX()), int32(GetSizeY()));
}

FRHITexture* FTextureRenderTargetResource::GetRenderTargetTexture() const
{
	return TextureRHI.GetReference();
}

void FTextureRenderTargetResource::InitRHI(FRHICommandListImmediate& RHICmdList)
{
	// Left uninitialised because Clear fills all of them straight away.
	StoredPixels.SetNumUninitialized(int32(GetSizeX() * GetSizeY()));
	Clear(RHICmdList);
}

void FTextureRenderTargetResource::ReleaseRHI()
{
	// The description stays, so the size getters still answer, but there are no pixels left to
	// read.
	TextureRHI.SafeRelease();
	StoredPixels.Empty();
}

void FTextureRenderTargetResource::Clear(FRHICommandListImmediate& RHICmdList)
{
	// Encoded once, as all pixels get the same stored value.
	const FLinearColor Stored = RenderTargetPixelCodec::Encode(Description.ClearColor, Description.Format, Description.bSRGB);
	for (FLinearColor& Pixel : StoredPixels)
	{
		Pixel = Stored;
	}
	UploadToDevice(RHICmdList);
}

void FTextureRenderTargetResource::WriteLinearPixels(FRHICommandListImmediate& RHICmdList, TConstArrayView<FLinearColor> Pixels)
{
	check(IsInRenderingThread());
	// The view must cover the whole target, row by row; partial writes are not supported.
	checkf(Pixels.Num() == StoredPixels.Num(), TEXT("%d pixels written into a render target of %d"), Pixels.Num(), StoredPixels.Num());
	for (int32 Index = 0; Index < Pixels.Num(); ++Index)
	{
		StoredPixels[Index] = RenderTargetPixelCodec::Encode(Pixels[Index], Description.Format, Description.bSRGB);
	}
	UploadToDevice(RHICmdList);
}

TArray<FLinearColor> FTextureRenderTargetResource::ReadLinearPixels() const
{
	check(IsInRenderingThread());
	TArray<FLinearColor> Linear;
	Linear.Reserve(StoredPixels.Num());
	for (const FLinearColor& Stored : StoredPixels)
	{
		// StoredPixels holds encoded values, so each is decoded before it is handed out as linear.
		Linear.Add(RenderTargetPixelCodec::DecodeToLinear(Stored, Description.Format, Description.bSRGB));
	}
	return Linear;
}

TArray<FColor> FTextureRenderTargetResource::ReadColors(const FIntRect& Rect, FReadSurfaceDataFlags InFlags) const
{
	check(IsInRenderingThread());
	TArray<FColor> Colors;
	// A resource read before its initialisation ran has no pixels yet.
	if (StoredPixels.Num() != int32(GetSizeX() * GetSizeY()))
	{
		return Colors;
	}
	Colors.Reserve(Rect.Area());
	// Max is exclusive: a rectangle from (1,1) to (3,2) gives two colours. Rows follow each other
	// without gaps, so in a target 4 wide, pixel (1,2) is at 2 * 4 + 1 = 9. The rectangle is not
	// checked here; callers must keep it inside the target.
	for (int32 Y = Rect.Min.Y; Y < Rect.Max.Y; ++Y)
	{
		for (int32 X = Rect.Min.X; X < Rect.Max.X; ++X)
		{
			Colors.Add(RenderTargetPixelCodec::ToColor(StoredPixels[Y * Description.SizeX + X], Description.Format, InFlags));
		}
	}
	return Colors;
}

bool FTextureRenderTargetResource::ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags, FIntRect InRect)
{
	check(IsInGameThread());
	OutImageData.Reset();
	const FIntRect Whole(FIntPoint(0, 0), GetSizeXY());
	// The all-zero rectangle stands for the whole target.
	const FIntRect Rect = InRect == FIntRect(0, 0, 0, 0) ? Whole : InRect;
	// A rectangle that sticks out is refused, not clipped. A target without area fails here too,
	// since its whole rectangle is empty.
	if (Rect.IsEmpty() || Rect.Min.X < 0 || Rect.Min.Y < 0 || Rect.Max.X > Whole.Max.X || Rect.Max.Y > Whole.Max.Y)
	{
		return false;
	}
	// The command writes straight into the caller's array through this pointer, which holds only
	// because the flush below waits until the command has run.
	TArray<FColor>* Destination = &OutImageData;
	const FTextureRenderTargetResource* Source = this;
	ENQUEUE_RENDER_COMMAND(ReadSurfaceCommand)
	([Destination, Source, Rect, InFlags](FRHICommandListImmediate&) { *Destination = Source->ReadColors(Rect, InFlags); });
	FlushRenderingCommands();
	// ReadColors returns nothing when the pixels are not there yet, so a count that falls short
	// means failure.
	return OutImageData.Num() == Rect.Area();
}

void FTextureRenderTargetResource::UploadToDevice(FRHICommandListImmediate& RHICmdList) const
{
	// There is no texture for a target without area, nor after ReleaseRHI.
	if (!TextureRHI.IsValid())
	{
		return;
	}
	const uint32 Width = GetSizeX();
	const uint32 Height = GetSizeY();
	const FUpdateTextureRegion2D Region(0, 0, 0, 0, Width, Height);
	if (RenderTargetPixelCodec::IsFixedPoint(Description.Format))
	{
		// Fixed-point targets are uploaded as packed FColor, 4 bytes a pixel: a row of 256 pixels
		// takes 1024 bytes.
		TArray<FColor> Bytes = ReadColors(FIntRect(0, 0, int32(Width), int32(Height)), FReadSurfaceDataFlags());
		RHICmdList.UpdateTexture2D(TextureRHI, 0, Region, Width * sizeof(FColor), reinterpret_cast<const uint8*>(Bytes.GetData()));
	}
	else
	{
		// Other formats upload the stored floats as they are, 16 bytes a pixel, so the same row
		// takes 4096.
		RHICmdList.UpdateTexture2D(TextureRHI, 0, Region, Width * sizeof(FLinearColor),
		                           reinterpret_cast<const uint8*>(StoredPixels.GetData()));
	}
}
