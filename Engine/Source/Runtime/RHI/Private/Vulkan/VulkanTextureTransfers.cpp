/*
 * Moves pixels between the processor and textures through staging buffers. An update packs the
 * caller's rows into a staging buffer and records a copy to the image; a readback records the
 * opposite copy, submits it, waits for its fence and converts the bytes to FColor. Recording
 * happens under the device's lock, and the context keeps both the staging buffer and the texture
 * alive for the card.
 */
#include "RHICommandList.h"

#include "DynamicRHI.h"
#include "RHILog.h"
#include "VulkanCommandContext.h"
#include "VulkanDevice.h"
#include "VulkanStagingBuffer.h"
#include "VulkanTexture.h"

#include <cstring>
#include <mutex>

namespace
{
	// The far edges are exclusive: in a texture 8 wide, X 6 with Width 2 fits because 6 + 2 = 8,
	// while Width 3 does not. Empty rectangles are refused too, since Vulkan does not accept a
	// copy of zero extent.
	bool FitsInside(const FRHITexture& Texture, uint32 X, uint32 Y, uint32 Width, uint32 Height)
	{
		return Width > 0 && Height > 0 && X + Width <= Texture.GetSizeX() && Y + Height <= Texture.GetSizeY();
	}

	void RecordImageCopy(VkCommandBuffer CommandBuffer, VkImage Image, VkBuffer Buffer, uint32 X, uint32 Y, uint32 Width, uint32 Height,
	                     bool bToImage)
	{
		// The zeroed bufferOffset and bufferRowLength mean that the pixels start at byte 0 and the
		// rows follow each other without padding. Both callers size and index their staging
		// buffers on that basis.
		VkBufferImageCopy Region{};
		Region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
		Region.imageOffset = {int32(X), int32(Y), 0};
		Region.imageExtent = {Width, Height, 1};
		if (bToImage)
		{
			vkCmdCopyBufferToImage(CommandBuffer, Buffer, Image, VK_IMAGE_LAYOUT_GENERAL, 1, &Region);
		}
		else
		{
			vkCmdCopyImageToBuffer(CommandBuffer, Image, VK_IMAGE_LAYOUT_GENERAL, Buffer, 1, &Region);
		}
	}

	FColor ToColor(EPixelFormat Format, const uint8* Pixel)
	{
		switch (Format)
		{
			case PF_B8G8R8A8:
				// FColor's constructor takes red first, while this format stores blue first, hence
				// the swapped indices.
				return FColor(Pixel[2], Pixel[1], Pixel[0], Pixel[3]);
			case PF_R8G8B8A8:
				return FColor(Pixel[0], Pixel[1], Pixel[2], Pixel[3]);
			default:
				// ReadSurfaceData lets only PF_G8 get this far: its one byte becomes an opaque
				// grey.
				return FColor(Pixel[0], Pixel[0], Pixel[0], 255);
		}
	}
}

void FRHICommandList::UpdateTexture2D(FRHITexture* Texture, uint32 MipIndex, const FUpdateTextureRegion2D& UpdateRegion, uint32 SourcePitch,
                                      const uint8* SourceData)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	if (!Device || !Texture || !SourceData)
	{
		return;
	}
	const uint32 PixelBytes = GetPixelFormatBytes(Texture->GetFormat());
	const uint32 RowBytes = UpdateRegion.Width * PixelBytes;
	// Textures are created with a single mip, so only mip 0 can be written. A pitch shorter than a
	// row would make the rows overlap.
	if (MipIndex != 0 || !FitsInside(*Texture, UpdateRegion.DestX, UpdateRegion.DestY, UpdateRegion.Width, UpdateRegion.Height) ||
	    SourcePitch < RowBytes || UpdateRegion.SrcX < 0 || UpdateRegion.SrcY < 0)
	{
		UE_LOG(LogRHI, Error, TEXT("UpdateTexture2D of %s: mip %u, %ux%u at (%u, %u) with rows of %u bytes does not fit the %ux%u texture"),
		       *Texture->GetName(), MipIndex, UpdateRegion.Width, UpdateRegion.Height, UpdateRegion.DestX, UpdateRegion.DestY, SourcePitch,
		       Texture->GetSizeX(), Texture->GetSizeY());
		return;
	}
	// The mutex has to be recursive, because FVulkanStagingBuffer::Create locks it again on this
	// thread.
	std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
	FVulkanTexture* VulkanTexture = static_cast<FVulkanTexture*>(Texture);
	FVulkanCommandContext& Context = Device->GetContext();
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	TRefCountPtr<FVulkanStagingBuffer> Staging = FVulkanStagingBuffer::Create(*Device, RowBytes * UpdateRegion.Height);
	// All three are checked before any command is recorded, so giving up here leaves nothing half
	// done. The image is null once the texture has been released.
	if (!CommandBuffer || !Staging || !VulkanTexture->GetImage())
	{
		return;
	}
	uint8* Destination = const_cast<uint8*>(Staging->GetData());
	for (uint32 Row = 0; Row < UpdateRegion.Height; ++Row)
	{
		// Skips to the source rectangle and drops the padding between rows. With 4-byte pixels,
		// Width 2, SourcePitch 16 and SrcX 1, SrcY 0, row 1 is read from byte 16 + 4 = 20 and its
		// 8 bytes land at byte 8 of the staging buffer.
		const uint8* SourceRow = SourceData + size_t(UpdateRegion.SrcY + Row) * SourcePitch + size_t(UpdateRegion.SrcX) * PixelBytes;
		std::memcpy(Destination + size_t(Row) * RowBytes, SourceRow, RowBytes);
	}
	RecordImageCopy(CommandBuffer, VulkanTexture->GetImage(), Staging->GetHandle(), UpdateRegion.DestX, UpdateRegion.DestY,
	                UpdateRegion.Width, UpdateRegion.Height, true);
	Context.RecordBarrier();
	Context.KeepAlive(Staging);
	Context.KeepAlive(Texture);
}

void FRHICommandList::ReadSurfaceData(FRHITexture* Texture, FIntRect Rect, TArray<FColor>& OutData, FReadSurfaceDataFlags InFlags)
{
	// Emptied first, so that every early return below leaves the empty result that signals
	// failure.
	OutData.Reset();
	FVulkanDevice* Device = FVulkanDevice::Get();
	if (!Device || !Texture)
	{
		return;
	}
	const EPixelFormat Format = Texture->GetFormat();
	const uint32 PixelBytes = GetPixelFormatBytes(Format);
	// An inverted rectangle is clamped to 0 and then refused by FitsInside; cast directly, a width
	// of -2 would become a huge unsigned number.
	const uint32 Width = uint32(FMath::Max(Rect.Width(), 0));
	const uint32 Height = uint32(FMath::Max(Rect.Height(), 0));
	if ((Format != PF_B8G8R8A8 && Format != PF_R8G8B8A8 && Format != PF_G8) || Rect.Min.X < 0 || Rect.Min.Y < 0 ||
	    !FitsInside(*Texture, uint32(Rect.Min.X), uint32(Rect.Min.Y), Width, Height))
	{
		UE_LOG(LogRHI, Error, TEXT("ReadSurfaceData of %s: cannot read (%d, %d)-(%d, %d) of a %ux%u texture of format %s"),
		       *Texture->GetName(), Rect.Min.X, Rect.Min.Y, Rect.Max.X, Rect.Max.Y, Texture->GetSizeX(), Texture->GetSizeY(),
		       GetPixelFormatString(Format));
		return;
	}
	TRefCountPtr<FVulkanFence> Fence;
	// Declared outside the locked block because the bytes are read after the lock is gone; this
	// reference keeps the buffer alive until then.
	TRefCountPtr<FVulkanStagingBuffer> Staging;
	{
		std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
		FVulkanTexture* VulkanTexture = static_cast<FVulkanTexture*>(Texture);
		FVulkanCommandContext& Context = Device->GetContext();
		const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
		Staging = FVulkanStagingBuffer::Create(*Device, Width * Height * PixelBytes);
		if (!CommandBuffer || !Staging || !VulkanTexture->GetImage())
		{
			return;
		}
		RecordImageCopy(CommandBuffer, VulkanTexture->GetImage(), Staging->GetHandle(), uint32(Rect.Min.X), uint32(Rect.Min.Y), Width,
		                Height, false);
		Context.RecordBarrier();
		Context.KeepAlive(Staging);
		Context.KeepAlive(Texture);
		Fence = Context.Submit();
	}
	if (!Fence)
	{
		return;
	}
	// Waiting outside the device's lock lets other threads record meanwhile.
	Fence->Wait();
	const uint8* Data = Staging->GetData();
	// The device may have closed during the wait, which takes the mapping away.
	if (!Data)
	{
		return;
	}
	OutData.Reserve(int32(Width * Height));
	// Pixels are tightly packed, so one index walks all rows. Reading (2, 1)-(5, 3) gives 3 x 2 =
	// 6 colours, and index 4 is texture pixel (3, 2).
	for (uint32 Index = 0; Index < Width * Height; ++Index)
	{
		OutData.Add(ToColor(Format, Data + size_t(Index) * PixelBytes));
	}
}

void RHIUpdateTexture2D(FRHITexture* Texture, uint32 MipIndex, const FUpdateTextureRegion2D& UpdateRegion, uint32 SourcePitch,
                        const uint8* SourceData)
{
	FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
	RHICmdList.UpdateTexture2D(Texture, MipIndex, UpdateRegion, SourcePitch, SourceData);
	// Runs even when the update was refused, since UpdateTexture2D reports no result.
	RHICmdList.SubmitCommandsHint();
}
