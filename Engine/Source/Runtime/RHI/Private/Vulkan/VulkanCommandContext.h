#pragma once

#include "CoreMinimal.h"
#include "Templates/RefCounting.h"
#include "VulkanFence.h"

#include <vulkan/vulkan.h>

#include <deque>
#include <memory>
#include <vector>

class FRHIResource;
class FVulkanDevice;

// What the immediate command list records into: one open command buffer at a time, handed to the
// queue by Submit. Every recorded operation is followed by a full memory barrier, and submissions
// run in order on the one queue, so each operation sees everything recorded before it. Callers
// hold the device's lock.
class FVulkanCommandContext
{
public:
	explicit FVulkanCommandContext(FVulkanDevice& InDevice);
	~FVulkanCommandContext();

	// The open command buffer, opened first when none is; null when the device refuses one.
	VkCommandBuffer GetCommandBuffer();

	// Held until the card has run the open command buffer.
	void KeepAlive(FRHIResource* Resource);
	// Destroyed once the card has run the open command buffer.
	void FreeAfterSubmission(VkBuffer Buffer, VkDeviceMemory Memory);

	// Null when the open command buffer's pool is spent: submit and ask again.
	VkDescriptorSet AllocateDescriptorSet(VkDescriptorSetLayout Layout);
	// Room for Size bytes of shader constants in the open command buffer; false when spent.
	bool AllocateUniform(uint32 Size, VkBuffer& OutBuffer, VkDeviceSize& OutOffset, uint8*& OutData);

	void RecordBarrier();

	// Hands the open command buffer (an empty one when none is open) to the queue; its fence.
	TRefCountPtr<FVulkanFence> Submit();
	// The fence the open command buffer will signal once submitted and run.
	TRefCountPtr<FVulkanFence> GetOpenFence();
	// Submits the open command buffer when Fence is its fence: waiting on it would never end.
	void SubmitIfOpen(const FVulkanFence* Fence);
	bool HasOpenCommands() const { return Open != nullptr; }

	// Submits and waits for the card to finish everything.
	void WaitIdle();
	// Frees what finished submissions held.
	void RetireCompleted();

private:
	struct FSubmission;
	void Retire(FSubmission& Submission);
	bool OpenCommandBuffer();

	FVulkanDevice& Device;
	VkCommandPool CommandPool = VK_NULL_HANDLE;
	std::unique_ptr<FSubmission> Open;
	std::deque<std::unique_ptr<FSubmission>> InFlight;
};
