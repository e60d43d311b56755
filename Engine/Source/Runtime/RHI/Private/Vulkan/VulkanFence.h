#pragma once

#include "RHIResource.h"
#include "VulkanDeviceChild.h"

#include <vulkan/vulkan.h>

// The fence of one submission. Its status is read without the device's lock: the handle goes only
// with the last reference, or when the closing device has already waited for all work.
class FVulkanFence : public FRHIResource, public FVulkanDeviceChild
{
public:
	explicit FVulkanFence(FVulkanDevice& InDevice);
	~FVulkanFence() override;

	VkFence GetHandle() const { return Fence; }
	bool IsSignalled() const;
	void Wait() const;

	void ReleaseVulkanObjects() override;

private:
	VkFence Fence = VK_NULL_HANDLE;
	mutable std::atomic<bool> bSignalled{false};
};
