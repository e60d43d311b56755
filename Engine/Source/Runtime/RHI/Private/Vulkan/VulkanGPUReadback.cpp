/*
 * Copies a GPU buffer into mapped staging memory for the CPU to read. EnqueueCopy records the copy
 * and stores its fence in the shared state, IsReady polls that fence, and Lock submits and waits
 * before returning the data. Where both locks are held, the device's is taken before the state's;
 * keep that order to avoid a deadlock.
 */
#include "RHIGPUReadback.h"

#include "RHIBuffer.h"
#include "RHICommandList.h"
#include "RHILog.h"
#include "VulkanBuffer.h"
#include "VulkanCommandContext.h"
#include "VulkanDevice.h"
#include "VulkanReadbackState.h"

namespace
{
	FVulkanReadbackState& StateOf(const TRefCountPtr<FRHIResource>& Staging)
	{
		return static_cast<FVulkanReadbackState&>(*Staging);
	}
}

FRHIGPUBufferReadback::FRHIGPUBufferReadback(FName InRequestName) : Name(InRequestName), Staging(new FVulkanReadbackState()) {}

FRHIGPUBufferReadback::~FRHIGPUBufferReadback() = default;

void FRHIGPUBufferReadback::EnqueueCopy(FRHICommandList& RHICmdList, FRHIBuffer* SourceBuffer, uint32 NumBytes)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	FVulkanBuffer* Source = static_cast<FVulkanBuffer*>(SourceBuffer);
	if (!Device || !Source || !Source->GetHandle())
	{
		return;
	}
	// Zero means the whole buffer: with a 256-byte source, 0 copies 256 bytes and 300 is refused
	// below.
	const uint32 Bytes = NumBytes == 0 ? Source->GetSize() : NumBytes;
	if (Bytes > Source->GetSize())
	{
		UE_LOG(LogRHI, Error, TEXT("Readback %s: %u bytes asked of the %u-byte buffer %s"), *Name.ToString(), Bytes, Source->GetSize(),
		       *Source->GetName());
		return;
	}
	FVulkanReadbackState& State = StateOf(Staging);
	std::lock_guard<std::recursive_mutex> DeviceGuard(Device->GetLock());
	FVulkanCommandContext& Context = Device->GetContext();
	TRefCountPtr<FVulkanStagingBuffer> Target;
	{
		std::lock_guard<std::mutex> Guard(State.Lock);
		// The staging buffer grows but does not shrink: 64 bytes then 256 makes a new one, 256
		// then 64 reuses it. One that belongs to another device is replaced.
		if (!State.Staging || State.Staging->GetSize() < Bytes || State.Staging->GetDevice() != Device)
		{
			State.Staging = FVulkanStagingBuffer::Create(*Device, Bytes);
		}
		Target = State.Staging;
	}
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	if (!Target || !CommandBuffer)
	{
		return;
	}
	const VkBufferCopy Region{0, 0, Bytes};
	vkCmdCopyBuffer(CommandBuffer, Source->GetHandle(), Target->GetHandle(), 1, &Region);
	Context.RecordBarrier();
	// The card reads and writes both buffers after this function has returned, when the caller may
	// have dropped its references.
	Context.KeepAlive(Source);
	Context.KeepAlive(Target);
	// Ready once the card has run the command buffer that holds the copy; the next submission
	// (the end of a graph, SubmitCommandsHint, a Lock) sends it.
	TRefCountPtr<FVulkanFence> Fence = Context.GetOpenFence();
	std::lock_guard<std::mutex> Guard(State.Lock);
	State.Fence = Fence;
	State.CopiedBytes = Bytes;
	State.bHasCopy = Fence.IsValid();
}

bool FRHIGPUBufferReadback::IsReady() const
{
	FVulkanReadbackState& State = StateOf(Staging);
	std::lock_guard<std::mutex> Guard(State.Lock);
	// Also true when no copy was enqueued, so Lock can still return null afterwards.
	return !State.Fence || State.Fence->IsSignalled();
}

void* FRHIGPUBufferReadback::Lock(uint32 NumBytes)
{
	FVulkanReadbackState& State = StateOf(Staging);
	TRefCountPtr<FVulkanFence> Fence;
	{
		std::lock_guard<std::mutex> Guard(State.Lock);
		if (!State.bHasCopy || NumBytes > State.CopiedBytes)
		{
			return nullptr;
		}
		Fence = State.Fence;
	}
	if (Fence)
	{
		if (FVulkanDevice* Device = FVulkanDevice::Get())
		{
			// The submit comes before the wait because a fence whose commands are never submitted
			// never signals. The guard ends with this block, so other threads can use the device
			// during the wait.
			std::lock_guard<std::recursive_mutex> DeviceGuard(Device->GetLock());
			Device->GetContext().SubmitIfOpen(Fence);
		}
		Fence->Wait();
	}
	std::lock_guard<std::mutex> Guard(State.Lock);
	return State.Staging ? const_cast<uint8*>(State.Staging->GetData()) : nullptr;
}

void FRHIGPUBufferReadback::Unlock()
{
	// The copy stays mapped for the readback's whole life: nothing to give back.
}
