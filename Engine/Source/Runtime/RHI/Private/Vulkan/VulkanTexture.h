#pragma once

#include "RHITexture.h"
#include "VulkanDeviceChild.h"

#include <vulkan/vulkan.h>

// A texture kept in VK_IMAGE_LAYOUT_GENERAL from creation on: one layout serves sampling, storage
// and copies, so no use has to know what the one before left.
class FVulkanTexture : public FRHITexture, public FVulkanDeviceChild
{
public:
	// Null when the device cannot make it (the reason is logged).
	static FVulkanTexture* Create(FVulkanDevice& Device, const FRHITextureCreateDesc& Desc);
	~FVulkanTexture() override;

	VkImage GetImage() const { return Image; }
	VkImageView GetView() const { return View; }

	void ReleaseVulkanObjects() override;

	static VkFormat ToVulkanFormat(EPixelFormat Format, bool bSRGB);

private:
	explicit FVulkanTexture(const FRHITextureCreateDesc& InDesc) : FRHITexture(InDesc) {}
	bool Initialize(FVulkanDevice& Device);

	VkImage Image = VK_NULL_HANDLE;
	VkDeviceMemory Memory = VK_NULL_HANDLE;
	VkImageView View = VK_NULL_HANDLE;
};
