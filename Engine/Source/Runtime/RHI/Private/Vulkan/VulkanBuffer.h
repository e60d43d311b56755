#pragma once

#include "RHIBuffer.h"
#include "VulkanDeviceChild.h"

#include <vulkan/vulkan.h>

// A buffer that shaders read and write as storage and copies use at both ends; it starts zeroed.
class FVulkanBuffer : public FRHIBuffer, public FVulkanDeviceChild
{
public:
	// Null when the device cannot make it (the reason is logged).
	static FVulkanBuffer* Create(FVulkanDevice& Device, const TCHAR* Name, uint32 Size, uint32 Stride, EBufferUsageFlags Usage);
	~FVulkanBuffer() override;

	VkBuffer GetHandle() const { return Buffer; }

	void ReleaseVulkanObjects() override;

private:
	using FRHIBuffer::FRHIBuffer;
	bool Initialize(FVulkanDevice& Device);

	VkBuffer Buffer = VK_NULL_HANDLE;
	VkDeviceMemory Memory = VK_NULL_HANDLE;
};
