/*
 * Records GPU work into one open submission at a time and keeps what that work uses until its
 * fence signals. GetCommandBuffer opens a submission on demand, and the allocation methods draw
 * descriptors and constants from pools that belong to it. Submit moves it from Open to the back of
 * InFlight, and RetireCompleted frees finished ones from the front. Sets and constant offsets are
 * therefore good only for the submission they came from.
 */
#include "VulkanCommandContext.h"

#include "RHILog.h"
#include "VulkanDevice.h"

namespace
{
	// Applies to the number of sets and to each descriptor type separately: dispatches that bind 8
	// storage buffers each use up the storage descriptors after 32 of them, long before 256 sets.
	const uint32 DescriptorsPerSubmission = 256;
	const VkDeviceSize UniformBytesPerSubmission = 64 * 1024;
}

// Everything whose lifetime ends with one command buffer. The Vulkan handles are plain values that
// the destructor does not free, so a submission that was opened has to pass through Retire.
struct FVulkanCommandContext::FSubmission
{
	VkCommandBuffer CommandBuffer = VK_NULL_HANDLE;
	VkDescriptorPool DescriptorPool = VK_NULL_HANDLE;
	TRefCountPtr<FVulkanFence> Fence;
	std::vector<TRefCountPtr<FRHIResource>> KeepAlive;
	// Owns the constant buffer too; UniformBuffer and UniformData only point into it.
	std::vector<std::pair<VkBuffer, VkDeviceMemory>> Transient;
	VkBuffer UniformBuffer = VK_NULL_HANDLE;
	uint8* UniformData = nullptr;
	VkDeviceSize UniformUsed = 0;
};

FVulkanCommandContext::FVulkanCommandContext(FVulkanDevice& InDevice) : Device(InDevice)
{
	VkCommandPoolCreateInfo Info{VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO};
	// Lets command buffers of this pool be reset or freed one by one, as each submission retires
	// on its own.
	Info.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
	Info.queueFamilyIndex = Device.GetQueueFamily();
	FVulkanDevice::Check(vkCreateCommandPool(Device.GetHandle(), &Info, nullptr, &CommandPool), "vkCreateCommandPool");
}

FVulkanCommandContext::~FVulkanCommandContext()
{
	// The pool may not be destroyed while the queue still runs a command buffer from it.
	WaitIdle();
	vkDestroyCommandPool(Device.GetHandle(), CommandPool, nullptr);
}

// Builds the submission in a local and publishes it in Open only when both command buffer and
// fence exist, so a failure leaves nothing open and the next call tries again.
bool FVulkanCommandContext::OpenCommandBuffer()
{
	auto Submission = std::make_unique<FSubmission>();
	VkCommandBufferAllocateInfo Allocate{VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO};
	Allocate.commandPool = CommandPool;
	Allocate.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
	Allocate.commandBufferCount = 1;
	if (CommandPool == VK_NULL_HANDLE ||
	    !FVulkanDevice::Check(vkAllocateCommandBuffers(Device.GetHandle(), &Allocate, &Submission->CommandBuffer),
	                          "vkAllocateCommandBuffers"))
	{
		return false;
	}
	Submission->Fence = new FVulkanFence(Device);
	if (!Submission->Fence->GetHandle())
	{
		vkFreeCommandBuffers(Device.GetHandle(), CommandPool, 1, &Submission->CommandBuffer);
		return false;
	}
	VkCommandBufferBeginInfo Begin{VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO};
	Begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
	vkBeginCommandBuffer(Submission->CommandBuffer, &Begin);
	// Has to precede RecordBarrier, which records into Open.
	Open = std::move(Submission);
	// Orders this submission after everything the queue ran before.
	RecordBarrier();
	return true;
}

VkCommandBuffer FVulkanCommandContext::GetCommandBuffer()
{
	if (!Open && !OpenCommandBuffer())
	{
		return VK_NULL_HANDLE;
	}
	return Open->CommandBuffer;
}

void FVulkanCommandContext::KeepAlive(FRHIResource* Resource)
{
	if (Resource && GetCommandBuffer())
	{
		Open->KeepAlive.emplace_back(Resource);
	}
}

// Takes over both handles in every case. With no command buffer to wait for, they are destroyed at
// once.
void FVulkanCommandContext::FreeAfterSubmission(VkBuffer Buffer, VkDeviceMemory Memory)
{
	if (GetCommandBuffer())
	{
		Open->Transient.emplace_back(Buffer, Memory);
	}
	else
	{
		vkDestroyBuffer(Device.GetHandle(), Buffer, nullptr);
		vkFreeMemory(Device.GetHandle(), Memory, nullptr);
	}
}

VkDescriptorSet FVulkanCommandContext::AllocateDescriptorSet(VkDescriptorSetLayout Layout)
{
	if (!GetCommandBuffer())
	{
		return VK_NULL_HANDLE;
	}
	// The pool is made on first use, so a submission without dispatches costs none. Its sets are
	// not freed singly; they go with the pool in Retire.
	if (Open->DescriptorPool == VK_NULL_HANDLE)
	{
		const VkDescriptorType Types[] = {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, VK_DESCRIPTOR_TYPE_SAMPLER,
		                                  VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, VK_DESCRIPTOR_TYPE_STORAGE_IMAGE};
		std::vector<VkDescriptorPoolSize> Sizes;
		for (VkDescriptorType Type : Types)
		{
			Sizes.push_back({Type, DescriptorsPerSubmission});
		}
		VkDescriptorPoolCreateInfo Info{VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO};
		Info.maxSets = DescriptorsPerSubmission;
		Info.poolSizeCount = uint32(Sizes.size());
		Info.pPoolSizes = Sizes.data();
		if (!FVulkanDevice::Check(vkCreateDescriptorPool(Device.GetHandle(), &Info, nullptr, &Open->DescriptorPool),
		                          "vkCreateDescriptorPool"))
		{
			return VK_NULL_HANDLE;
		}
	}
	VkDescriptorSetAllocateInfo Allocate{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO};
	Allocate.descriptorPool = Open->DescriptorPool;
	Allocate.descriptorSetCount = 1;
	Allocate.pSetLayouts = &Layout;
	VkDescriptorSet Set = VK_NULL_HANDLE;
	// A spent pool is the caller's cue to submit; not an error.
	return vkAllocateDescriptorSets(Device.GetHandle(), &Allocate, &Set) == VK_SUCCESS ? Set : VK_NULL_HANDLE;
}

// Hands out slices of one mapped 64 KiB buffer per submission, moving UniformUsed forward and
// never back. A false result can mean a spent buffer, a request too big for any submission or a
// failed allocation, so a caller should retry only once after submitting.
bool FVulkanCommandContext::AllocateUniform(uint32 Size, VkBuffer& OutBuffer, VkDeviceSize& OutOffset, uint8*& OutData)
{
	if (!GetCommandBuffer() || Size > UniformBytesPerSubmission)
	{
		return false;
	}
	if (Open->UniformBuffer == VK_NULL_HANDLE)
	{
		VkBufferCreateInfo Info{VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO};
		Info.size = UniformBytesPerSubmission;
		Info.usage = VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT;
		VkBuffer Buffer = VK_NULL_HANDLE;
		VkDeviceMemory Memory = VK_NULL_HANDLE;
		if (!FVulkanDevice::Check(vkCreateBuffer(Device.GetHandle(), &Info, nullptr, &Buffer), "vkCreateBuffer"))
		{
			return false;
		}
		void* Mapped = nullptr;
		// Host-coherent memory makes the processor's writes visible to the card without an
		// explicit flush.
		if (!Device.AllocateBufferMemory(Buffer, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, Memory) ||
		    !FVulkanDevice::Check(vkMapMemory(Device.GetHandle(), Memory, 0, VK_WHOLE_SIZE, 0, &Mapped), "vkMapMemory"))
		{
			FreeAfterSubmission(Buffer, Memory);
			return false;
		}
		// From here Retire frees the buffer; freeing the memory also unmaps it.
		Open->Transient.emplace_back(Buffer, Memory);
		Open->UniformBuffer = Buffer;
		Open->UniformData = static_cast<uint8*>(Mapped);
	}
	const VkDeviceSize Alignment = Device.GetUniformAlignment();
	// Rounds up to the device's alignment: with 20 bytes used and an alignment of 16, (20 + 15) /
	// 16 * 16 gives offset 32.
	const VkDeviceSize Offset = (Open->UniformUsed + Alignment - 1) / Alignment * Alignment;
	if (Offset + Size > UniformBytesPerSubmission)
	{
		return false;
	}
	Open->UniformUsed = Offset + Size;
	OutBuffer = Open->UniformBuffer;
	OutOffset = Offset;
	OutData = Open->UniformData + Offset;
	return true;
}

// Covers every stage and access, so callers need not say what they wrote. Write access on the
// receiving side also orders a write after an earlier write. A submission must be open.
void FVulkanCommandContext::RecordBarrier()
{
	VkMemoryBarrier Barrier{VK_STRUCTURE_TYPE_MEMORY_BARRIER};
	Barrier.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
	Barrier.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
	vkCmdPipelineBarrier(Open->CommandBuffer, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 1, &Barrier, 0,
	                     nullptr, 0, nullptr);
}

TRefCountPtr<FVulkanFence> FVulkanCommandContext::Submit()
{
	if (!GetCommandBuffer())
	{
		return nullptr;
	}
	// Empties Open first, so whatever is recorded next starts a new submission.
	std::unique_ptr<FSubmission> Submission = std::move(Open);
	// Makes what the card wrote visible to the processor once the fence has signalled.
	VkMemoryBarrier HostBarrier{VK_STRUCTURE_TYPE_MEMORY_BARRIER};
	HostBarrier.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
	HostBarrier.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
	vkCmdPipelineBarrier(Submission->CommandBuffer, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 1, &HostBarrier, 0,
	                     nullptr, 0, nullptr);
	vkEndCommandBuffer(Submission->CommandBuffer);
	VkSubmitInfo Info{VK_STRUCTURE_TYPE_SUBMIT_INFO};
	Info.commandBufferCount = 1;
	Info.pCommandBuffers = &Submission->CommandBuffer;
	if (!FVulkanDevice::Check(vkQueueSubmit(Device.GetQueue(), 1, &Info, Submission->Fence->GetHandle()), "vkQueueSubmit"))
	{
		// Nothing of it will run: free it now and report the fence as passed.
		Submission->Fence->ReleaseVulkanObjects();
		Retire(*Submission);
		return nullptr;
	}
	// Copied out because the record moves to InFlight on the next line and RetireCompleted may
	// free it straight away.
	TRefCountPtr<FVulkanFence> Fence = Submission->Fence;
	InFlight.push_back(std::move(Submission));
	RetireCompleted();
	return Fence;
}

TRefCountPtr<FVulkanFence> FVulkanCommandContext::GetOpenFence()
{
	return GetCommandBuffer() ? Open->Fence : nullptr;
}

void FVulkanCommandContext::SubmitIfOpen(const FVulkanFence* Fence)
{
	if (Open && Open->Fence == Fence)
	{
		Submit();
	}
}

void FVulkanCommandContext::WaitIdle()
{
	if (Open)
	{
		Submit();
	}
	vkQueueWaitIdle(Device.GetQueue());
	RetireCompleted();
}

void FVulkanCommandContext::RetireCompleted()
{
	// Submissions finish in the order they were queued, so the first unsignalled fence ends the
	// search.
	while (!InFlight.empty() && InFlight.front()->Fence->IsSignalled())
	{
		// Taken off the queue before Retire drops its references, so anything that runs as
		// resources are deleted finds InFlight consistent.
		std::unique_ptr<FSubmission> Done = std::move(InFlight.front());
		InFlight.pop_front();
		Retire(*Done);
	}
}

// Call only when the card is done with the submission or never received it. The command buffer
// goes first because it refers to the objects freed after it.
void FVulkanCommandContext::Retire(FSubmission& Submission)
{
	const VkDevice Handle = Device.GetHandle();
	vkFreeCommandBuffers(Handle, CommandPool, 1, &Submission.CommandBuffer);
	if (Submission.DescriptorPool != VK_NULL_HANDLE)
	{
		vkDestroyDescriptorPool(Handle, Submission.DescriptorPool, nullptr);
	}
	for (const auto& [Buffer, Memory] : Submission.Transient)
	{
		vkDestroyBuffer(Handle, Buffer, nullptr);
		vkFreeMemory(Handle, Memory, nullptr);
	}
	Submission.KeepAlive.clear();
}
