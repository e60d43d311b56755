/*
 * Makes device-local storage buffers and records their zero fill in the device's command context,
 * so the zeros land when that command buffer runs. Create checks the size and owns the object
 * until it succeeds, Initialize makes the Vulkan handles under the device's lock, and
 * ReleaseVulkanObjects destroys them on deletion or when the device closes.
 */
#include "VulkanBuffer.h"

#include "RHILog.h"
#include "VulkanCommandContext.h"
#include "VulkanDevice.h"

#include <mutex>

FVulkanBuffer* FVulkanBuffer::Create(FVulkanDevice& Device, const TCHAR* Name, uint32 Size, uint32 Stride, EBufferUsageFlags Usage)
{
	// vkCmdFillBuffer writes whole 4-byte words, so a size of 10 would leave the last 2 bytes
	// unzeroed.
	if (Size == 0 || Size % 4 != 0)
	{
		UE_LOG(LogRHI, Error, TEXT("Buffer %s: a size of %u bytes is not a positive multiple of 4"), Name, Size);
		return nullptr;
	}
	FVulkanBuffer* Created = new FVulkanBuffer(Name, Size, Stride, Usage);
	if (!Created->Initialize(Device))
	{
		delete Created;
		return nullptr;
	}
	return Created;
}

bool FVulkanBuffer::Initialize(FVulkanDevice& Device)
{
	VkBufferCreateInfo Info{VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO};
	Info.size = GetSize();
	Info.usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
	std::lock_guard<std::recursive_mutex> Guard(Device.GetLock());
	if (!FVulkanDevice::Check(vkCreateBuffer(Device.GetHandle(), &Info, nullptr, &Buffer), "vkCreateBuffer"))
	{
		return false;
	}
	// Attached before memory is requested, so that after a later failure the destructor still
	// finds the device and destroys the buffer.
	AttachTo(&Device);
	if (!Device.AllocateBufferMemory(Buffer, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, Memory))
	{
		return false;
	}
	FVulkanCommandContext& Context = Device.GetContext();
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	if (!CommandBuffer)
	{
		return false;
	}
	vkCmdFillBuffer(CommandBuffer, Buffer, 0, VK_WHOLE_SIZE, 0);
	Context.RecordBarrier();
	Context.KeepAlive(this);
	return true;
}

FVulkanBuffer::~FVulkanBuffer()
{
	ReleaseVulkanObjects();
}

void FVulkanBuffer::ReleaseVulkanObjects()
{
	if (FVulkanDevice* Device = GetDevice())
	{
		vkDestroyBuffer(Device->GetHandle(), Buffer, nullptr);
		vkFreeMemory(Device->GetHandle(), Memory, nullptr);
		Buffer = VK_NULL_HANDLE;
		Memory = VK_NULL_HANDLE;
		AttachTo(nullptr);
	}
}
