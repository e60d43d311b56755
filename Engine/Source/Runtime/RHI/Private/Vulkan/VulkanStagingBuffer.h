#pragma once

#include "RHIResource.h"
#include "VulkanDeviceChild.h"

#include <vulkan/vulkan.h>

// Memory the card copies into and the processor reads, mapped for its whole life.
class FVulkanStagingBuffer : public FRHIResource, public FVulkanDeviceChild
{
public:
	// Null when the device cannot make it (logged).
	static FVulkanStagingBuffer* Create(FVulkanDevice& Device, uint32 Size);
	~FVulkanStagingBuffer() override;

	VkBuffer GetHandle() const { return Buffer; }
	uint32 GetSize() const { return Size; }
	// Null once the device has closed.
	const uint8* GetData() const { return Mapped; }

	void ReleaseVulkanObjects() override;

private:
	explicit FVulkanStagingBuffer(uint32 InSize) : Size(InSize) {}
	bool Initialize(FVulkanDevice& Device);

	uint32 Size;
	VkBuffer Buffer = VK_NULL_HANDLE;
	VkDeviceMemory Memory = VK_NULL_HANDLE;
	uint8* Mapped = nullptr;
};
