/*
 * Creates single-mip 2D textures, moves them to the general layout and clears them before first
 * use. Create rejects bad sizes and formats, then Initialize makes the image, its memory and its
 * view and records the barrier and clear into the device's current command buffer. Nothing is
 * submitted here, so the clear runs with whatever submission comes next.
 */
#include "VulkanTexture.h"

#include "RHILog.h"
#include "VulkanCommandContext.h"
#include "VulkanDevice.h"

#include <mutex>

// Only the 8-bit formats have an sRGB twin; for the others bSRGB is ignored. VK_FORMAT_UNDEFINED
// marks a format that textures cannot have, and Create relies on that.
VkFormat FVulkanTexture::ToVulkanFormat(EPixelFormat Format, bool bSRGB)
{
	switch (Format)
	{
		case PF_B8G8R8A8:
			return bSRGB ? VK_FORMAT_B8G8R8A8_SRGB : VK_FORMAT_B8G8R8A8_UNORM;
		case PF_R8G8B8A8:
			return bSRGB ? VK_FORMAT_R8G8B8A8_SRGB : VK_FORMAT_R8G8B8A8_UNORM;
		case PF_G8:
			return bSRGB ? VK_FORMAT_R8_SRGB : VK_FORMAT_R8_UNORM;
		case PF_FloatRGBA:
			return VK_FORMAT_R16G16B16A16_SFLOAT;
		case PF_A32B32G32R32F:
			return VK_FORMAT_R32G32B32A32_SFLOAT;
		case PF_R32_UINT:
			return VK_FORMAT_R32_UINT;
		case PF_R32_FLOAT:
			return VK_FORMAT_R32_SFLOAT;
		default:
			return VK_FORMAT_UNDEFINED;
	}
}

FVulkanTexture* FVulkanTexture::Create(FVulkanDevice& Device, const FRHITextureCreateDesc& Desc)
{
	// The sRGB choice does not matter here, because a format is either mapped for both values of
	// the flag or for neither.
	if (Desc.Extent.X < 1 || Desc.Extent.Y < 1 || ToVulkanFormat(Desc.Format, false) == VK_FORMAT_UNDEFINED)
	{
		UE_LOG(LogRHI, Error, TEXT("Texture %s: cannot make a %dx%d texture of format %s"), *Desc.DebugName, Desc.Extent.X, Desc.Extent.Y,
		       GetPixelFormatString(Desc.Format));
		return nullptr;
	}
	FVulkanTexture* Texture = new FVulkanTexture(Desc);
	if (!Texture->Initialize(Device))
	{
		delete Texture;
		return nullptr;
	}
	return Texture;
}

bool FVulkanTexture::Initialize(FVulkanDevice& Device)
{
	const VkDevice Handle = Device.GetHandle();
	const VkFormat Format = ToVulkanFormat(GetFormat(), EnumHasAnyFlags(GetFlags(), TexCreate_SRGB));
	VkImageCreateInfo Info{VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO};
	Info.imageType = VK_IMAGE_TYPE_2D;
	Info.format = Format;
	Info.extent = {GetSizeX(), GetSizeY(), 1};
	Info.mipLevels = 1;
	Info.arrayLayers = 1;
	Info.samples = VK_SAMPLE_COUNT_1_BIT;
	Info.tiling = VK_IMAGE_TILING_OPTIMAL;
	Info.usage = VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
	// Storage use is asked for only with the UAV flag, as a device need not support it for every
	// format.
	if (EnumHasAnyFlags(GetFlags(), TexCreate_UAV))
	{
		Info.usage |= VK_IMAGE_USAGE_STORAGE_BIT;
	}
	Info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
	std::lock_guard<std::recursive_mutex> Guard(Device.GetLock());
	if (!FVulkanDevice::Check(vkCreateImage(Handle, &Info, nullptr, &Image), "vkCreateImage"))
	{
		return false;
	}
	// From here on a failed step can simply return false: Create deletes the texture, and the
	// destructor destroys the handles made so far. Vulkan ignores the ones still null.
	AttachTo(&Device);
	if (!Device.AllocateImageMemory(Image, Memory))
	{
		return false;
	}
	VkImageViewCreateInfo ViewInfo{VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO};
	ViewInfo.image = Image;
	ViewInfo.viewType = VK_IMAGE_VIEW_TYPE_2D;
	ViewInfo.format = Format;
	ViewInfo.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
	if (!FVulkanDevice::Check(vkCreateImageView(Handle, &ViewInfo, nullptr, &View), "vkCreateImageView"))
	{
		return false;
	}

	FVulkanCommandContext& Context = Device.GetContext();
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	// Checked before anything is recorded, so no command refers to the image when Create deletes
	// it on this path.
	if (!CommandBuffer)
	{
		return false;
	}
	VkImageMemoryBarrier ToGeneral{VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER};
	ToGeneral.srcAccessMask = 0;
	ToGeneral.dstAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
	// A new image has no contents worth keeping, so the old layout is undefined and there is no
	// earlier access to wait for. The barrier only has to finish the layout change before the
	// clear writes.
	ToGeneral.oldLayout = VK_IMAGE_LAYOUT_UNDEFINED;
	ToGeneral.newLayout = VK_IMAGE_LAYOUT_GENERAL;
	ToGeneral.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
	ToGeneral.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
	ToGeneral.image = Image;
	ToGeneral.subresourceRange = ViewInfo.subresourceRange;
	vkCmdPipelineBarrier(CommandBuffer, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr, 0, nullptr, 1,
	                     &ToGeneral);
	const FLinearColor& Clear = GetDesc().ClearColor;
	VkClearColorValue ClearValue{};
	// An integer format takes its clear value from the integer member of the union, so a red of
	// 7.0 is stored as the number 7 and not as the bits of the float. Fractions are cut off: 2.9
	// becomes 2.
	if (GetFormat() == PF_R32_UINT)
	{
		ClearValue.uint32[0] = uint32(Clear.R);
	}
	else
	{
		ClearValue.float32[0] = Clear.R;
		ClearValue.float32[1] = Clear.G;
		ClearValue.float32[2] = Clear.B;
		ClearValue.float32[3] = Clear.A;
	}
	vkCmdClearColorImage(CommandBuffer, Image, VK_IMAGE_LAYOUT_GENERAL, &ClearValue, 1, &ViewInfo.subresourceRange);
	Context.RecordBarrier();
	// The clear must not outlive the image.
	Context.KeepAlive(this);
	return true;
}

FVulkanTexture::~FVulkanTexture()
{
	ReleaseVulkanObjects();
}

void FVulkanTexture::ReleaseVulkanObjects()
{
	if (FVulkanDevice* Device = GetDevice())
	{
		// The view goes before the image it was made from, and the image before the memory bound
		// to it. Detaching at the end turns a second call, such as the destructor's, into a no-op.
		vkDestroyImageView(Device->GetHandle(), View, nullptr);
		vkDestroyImage(Device->GetHandle(), Image, nullptr);
		vkFreeMemory(Device->GetHandle(), Memory, nullptr);
		View = VK_NULL_HANDLE;
		Image = VK_NULL_HANDLE;
		Memory = VK_NULL_HANDLE;
		AttachTo(nullptr);
	}
}
