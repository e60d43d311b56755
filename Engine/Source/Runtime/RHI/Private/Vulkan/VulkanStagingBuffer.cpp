/*
 * Makes the host-visible buffers that pixel copies pass through. Create allocates the object and
 * Initialize builds the Vulkan side under the device's lock; a failure deletes the half-built
 * object, and its destructor frees what was made.
 */
#include "VulkanStagingBuffer.h"

#include "VulkanDevice.h"

#include <mutex>

FVulkanStagingBuffer* FVulkanStagingBuffer::Create(FVulkanDevice& Device, uint32 Size)
{
	FVulkanStagingBuffer* Created = new FVulkanStagingBuffer(Size);
	if (!Created->Initialize(Device))
	{
		delete Created;
		return nullptr;
	}
	return Created;
}

bool FVulkanStagingBuffer::Initialize(FVulkanDevice& Device)
{
	std::lock_guard<std::recursive_mutex> Guard(Device.GetLock());
	VkBufferCreateInfo Info{VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO};
	// Vulkan refuses a zero-sized buffer, so Size 0 still gets 4 bytes, while GetSize goes on
	// reporting 0.
	Info.size = FMath::Max<uint32>(Size, 4);
	Info.usage = VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
	if (!FVulkanDevice::Check(vkCreateBuffer(Device.GetHandle(), &Info, nullptr, &Buffer), "vkCreateBuffer"))
	{
		return false;
	}
	// Attached as soon as one handle exists, since ReleaseVulkanObjects frees nothing without a
	// device.
	AttachTo(&Device);
	void* Data = nullptr;
	if (!Device.AllocateBufferMemory(Buffer, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, Memory) ||
	    !FVulkanDevice::Check(vkMapMemory(Device.GetHandle(), Memory, 0, VK_WHOLE_SIZE, 0, &Data), "vkMapMemory"))
	{
		return false;
	}
	Mapped = static_cast<uint8*>(Data);
	return true;
}

FVulkanStagingBuffer::~FVulkanStagingBuffer()
{
	ReleaseVulkanObjects();
}

void FVulkanStagingBuffer::ReleaseVulkanObjects()
{
	if (FVulkanDevice* Device = GetDevice())
	{
		vkDestroyBuffer(Device->GetHandle(), Buffer, nullptr);
		// Freeing the memory also unmaps it, so Mapped must be dropped with it.
		vkFreeMemory(Device->GetHandle(), Memory, nullptr);
		Buffer = VK_NULL_HANDLE;
		Memory = VK_NULL_HANDLE;
		Mapped = nullptr;
		AttachTo(nullptr);
	}
}
