/*
 * Wraps one Vulkan fence and remembers in bSignalled that it has fired, so later checks skip the
 * driver.
 */
#include "VulkanFence.h"

#include "VulkanDevice.h"

FVulkanFence::FVulkanFence(FVulkanDevice& InDevice)
{
	VkFenceCreateInfo Info{VK_STRUCTURE_TYPE_FENCE_CREATE_INFO};
	if (FVulkanDevice::Check(vkCreateFence(InDevice.GetHandle(), &Info, nullptr, &Fence), "vkCreateFence"))
	{
		// Reached only when the handle exists; a failed creation leaves the object unregistered,
		// and ReleaseVulkanObjects then does nothing.
		AttachTo(&InDevice);
	}
}

FVulkanFence::~FVulkanFence()
{
	ReleaseVulkanObjects();
}

bool FVulkanFence::IsSignalled() const
{
	if (!bSignalled && Fence != VK_NULL_HANDLE && vkGetFenceStatus(GetDevice()->GetHandle(), Fence) == VK_SUCCESS)
	{
		bSignalled = true;
	}
	return bSignalled;
}

void FVulkanFence::Wait() const
{
	if (!IsSignalled())
	{
		FVulkanDevice::Check(vkWaitForFences(GetDevice()->GetHandle(), 1, &Fence, VK_TRUE, UINT64_MAX), "vkWaitForFences");
		bSignalled = true;
	}
}

void FVulkanFence::ReleaseVulkanObjects()
{
	if (FVulkanDevice* Device = GetDevice())
	{
		// A closing device has waited for all work first.
		vkDestroyFence(Device->GetHandle(), Fence, nullptr);
		Fence = VK_NULL_HANDLE;
		// Later IsSignalled and Wait calls return at once and never touch the destroyed handle.
		bSignalled = true;
		AttachTo(nullptr);
	}
}
