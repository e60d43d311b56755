/*
 * Implements the command list on top of the Vulkan command context. SetComputeShader and
 * SetShaderParameters only store state in GPendingDispatch; DispatchComputeShader takes it, builds
 * the pipeline if needed, writes a descriptor set and records the work. Clears and copies are
 * recorded directly. Each recorded operation is followed by a barrier and a KeepAlive for what it
 * uses, under the device's lock. Nothing reaches the card until the context submits.
 */
#include "RHICommandList.h"

#include "RHIBatchedShaderParameters.h"
#include "RHILog.h"
#include "RHISamplerState.h"
#include "RHIShaderResourceView.h"
#include "RHIUnorderedAccessView.h"
#include "VulkanBuffer.h"
#include "VulkanCommandContext.h"
#include "VulkanComputeShader.h"
#include "VulkanDevice.h"
#include "VulkanStagingBuffer.h"
#include "VulkanTexture.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace
{
	// The shader and values of the next dispatch. Kept until the dispatch records them all at once,
	// so a submission between the calls cannot strand half of the state.
	struct FPendingDispatch
	{
		TRefCountPtr<FRHIComputeShader> Shader;
		// Empty until SetShaderParameters is called for the current shader.
		std::optional<FRHIBatchedShaderParameters> Parameters;
	};

	FPendingDispatch GPendingDispatch;

	// An unchecked cast: it relies on textures handed to this command list having been made by the
	// Vulkan code. The buffer overload relies on the same.
	FVulkanTexture* AsVulkan(FRHITexture* Texture)
	{
		return static_cast<FVulkanTexture*>(Texture);
	}

	FVulkanBuffer* AsVulkan(FRHIBuffer* Buffer)
	{
		return static_cast<FVulkanBuffer*>(Buffer);
	}

	// The resource bound to each slot of the shader, or null: a hole the shader would read unbound.
	std::vector<const FRHIBatchedShaderParameters::FResource*> ResourcesBySlot(const FRHIShaderCode& Code,
	                                                                           const FRHIBatchedShaderParameters& Parameters)
	{
		// Indexed by position in Code.Resources, which is not the Vulkan binding number; that one
		// is read from each entry when the set is written.
		std::vector<const FRHIBatchedShaderParameters::FResource*> BySlot(size_t(Code.Resources.Num()), nullptr);
		for (const FRHIBatchedShaderParameters::FResource& Resource : Parameters.GetResources())
		{
			// Entries with an unknown slot or a null resource are dropped. When two name the same
			// slot, the later one wins.
			if (Resource.Slot < BySlot.size() && Resource.Resource)
			{
				BySlot[Resource.Slot] = &Resource;
			}
		}
		return BySlot;
	}

	// Storage that a VkWriteDescriptorSet points into. Only the member that matches the
	// descriptor's type is filled; Vulkan ignores the other.
	struct FDescriptorWrite
	{
		VkDescriptorImageInfo Image{};
		VkDescriptorBufferInfo Buffer{};
	};

	// Fills one descriptor of the set; false (logged) when what is bound does not fit the slot.
	bool DescribeResource(FVulkanDevice& Device, const FRHIShaderResourceBinding& Slot, const FRHIBatchedShaderParameters::FResource& Bound,
	                      FDescriptorWrite& Out)
	{
		using EType = FRHIBatchedShaderParameters::EResourceType;
		// At most one of these should end up set; a view fills in whichever kind of resource it
		// was made on, and the checks below match that against the slot.
		FRHITexture* Texture = nullptr;
		FRHIBuffer* Buffer = nullptr;
		switch (Bound.Type)
		{
			case EType::Texture:
				Texture = static_cast<FRHITexture*>(Bound.Resource);
				break;
			case EType::ShaderResourceView:
				Texture = static_cast<FRHIShaderResourceView*>(Bound.Resource)->GetTexture();
				Buffer = static_cast<FRHIShaderResourceView*>(Bound.Resource)->GetBuffer();
				break;
			case EType::UnorderedAccessView:
				Texture = static_cast<FRHIUnorderedAccessView*>(Bound.Resource)->GetTexture();
				Buffer = static_cast<FRHIUnorderedAccessView*>(Bound.Resource)->GetBuffer();
				break;
			case EType::Sampler:
				// Samplers come from the device's cache, which owns them, so nothing has to be
				// kept alive for the handle itself.
				Out.Image.sampler = Device.GetSampler(static_cast<FRHISamplerState*>(Bound.Resource)->GetInitializer());
				return Out.Image.sampler != VK_NULL_HANDLE;
		}
		const VkDescriptorType Wanted = FVulkanComputeShader::ToDescriptorType(Slot.Kind);
		// A null view or handle means the Vulkan object is gone, as after its device has closed,
		// and falls through to the error below.
		if (Texture && (Wanted == VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE || Wanted == VK_DESCRIPTOR_TYPE_STORAGE_IMAGE) &&
		    AsVulkan(Texture)->GetView())
		{
			Out.Image.imageView = AsVulkan(Texture)->GetView();
			// The general layout serves both sampled and storage access, so one texture can be
			// read and written by dispatches without a layout change between them. The image must
			// be in this layout when the dispatch runs.
			Out.Image.imageLayout = VK_IMAGE_LAYOUT_GENERAL;
			return true;
		}
		if (Buffer && Wanted == VK_DESCRIPTOR_TYPE_STORAGE_BUFFER && AsVulkan(Buffer)->GetHandle())
		{
			Out.Buffer.buffer = AsVulkan(Buffer)->GetHandle();
			Out.Buffer.range = VK_WHOLE_SIZE;
			return true;
		}
		UE_LOG(LogRHI, Error, TEXT("Shader parameter %s: the resource bound does not fit it or belongs to a closed device"), *Slot.Name);
		return false;
	}

	// Separates a failure that a fresh submission may cure from one that would only repeat.
	enum class EDispatchResult
	{
		Recorded,
		// The open command buffer's descriptor or constant room is used up: submit and try again.
		OutOfRoom,
		// Logged where it was found.
		Refused,
	};

	// Writes the descriptor set of a dispatch into OutSet.
	EDispatchResult WriteDescriptorSet(FVulkanDevice& Device, FVulkanComputeShader& Shader, const FRHIBatchedShaderParameters& Parameters,
	                                   VkDescriptorSet& OutSet)
	{
		FVulkanCommandContext& Context = Device.GetContext();
		const FRHIShaderCode& Code = Shader.GetCode();
		const std::vector<const FRHIBatchedShaderParameters::FResource*> BySlot = ResourcesBySlot(Code, Parameters);
		// Sized once and never grown, because the entries of Writes keep pointers into it until
		// vkUpdateDescriptorSets has read them.
		std::vector<FDescriptorWrite> Infos(BySlot.size());
		std::vector<VkWriteDescriptorSet> Writes;
		for (int32 Slot = 0; Slot < Code.Resources.Num(); ++Slot)
		{
			const FRHIShaderResourceBinding& Binding = Code.Resources[Slot];
			FDescriptorWrite& Info = Infos[size_t(Slot)];
			// The slot for loose constants is filled from the parameter bytes, not from a bound
			// resource, so it is tested before the check for holes.
			if (Slot == Code.LooseParametersSlot)
			{
				uint8* Data = nullptr;
				VkDeviceSize Offset = 0;
				// At least 16 bytes, since a descriptor range may not be zero: a shader with 4
				// bytes of constants gets 16, and one with 40 keeps 40.
				const uint32 Size = FMath::Max<uint32>(Code.LooseParametersSize, 16);
				if (!Context.AllocateUniform(Size, Info.Buffer.buffer, Offset, Data))
				{
					return EDispatchResult::OutOfRoom;
				}
				// Cleared first because the caller may supply fewer bytes than the shader
				// declares: 12 bytes given for a size of 32 leave the last 20 at zero. Extra bytes
				// are cut off.
				std::memset(Data, 0, Size);
				std::memcpy(Data, Parameters.GetLooseParameters().GetData(),
				            FMath::Min<size_t>(Size, size_t(Parameters.GetLooseParameters().Num())));
				Info.Buffer.offset = Offset;
				Info.Buffer.range = Size;
			}
			else if (!BySlot[size_t(Slot)])
			{
				UE_LOG(LogRHI, Error, TEXT("Shader %s: parameter %s is not bound; the dispatch is skipped"), *Code.EntryPoint,
				       *Binding.Name);
				return EDispatchResult::Refused;
			}
			else if (!DescribeResource(Device, Binding, *BySlot[size_t(Slot)], Info))
			{
				return EDispatchResult::Refused;
			}
			else
			{
				// The reference goes to the open submission. If this attempt then runs out of
				// room, it is merely held until that submission retires, and the second attempt
				// takes its own.
				Context.KeepAlive(BySlot[size_t(Slot)]->Resource);
			}
			VkWriteDescriptorSet Write{VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET};
			Write.dstBinding = Binding.Binding;
			Write.descriptorCount = 1;
			Write.descriptorType = FVulkanComputeShader::ToDescriptorType(Binding.Kind);
			Write.pImageInfo = &Info.Image;
			Write.pBufferInfo = &Info.Buffer;
			Writes.push_back(Write);
		}
		// Asked for only after every slot has been described, so a refused dispatch does not use
		// up a set. The writes receive the set afterwards.
		OutSet = Context.AllocateDescriptorSet(Shader.GetSetLayout());
		if (!OutSet)
		{
			return EDispatchResult::OutOfRoom;
		}
		for (VkWriteDescriptorSet& Write : Writes)
		{
			Write.dstSet = OutSet;
		}
		vkUpdateDescriptorSets(Device.GetHandle(), uint32(Writes.size()), Writes.data(), 0, nullptr);
		return EDispatchResult::Recorded;
	}

	// The set and the constants belong to the submission open now, so nothing may submit between
	// WriteDescriptorSet and vkCmdDispatch.
	EDispatchResult RecordDispatch(FVulkanDevice& Device, FVulkanComputeShader& Shader, const FRHIBatchedShaderParameters& Parameters,
	                               uint32 X, uint32 Y, uint32 Z)
	{
		FVulkanCommandContext& Context = Device.GetContext();
		VkDescriptorSet Set = VK_NULL_HANDLE;
		const EDispatchResult Written = WriteDescriptorSet(Device, Shader, Parameters, Set);
		if (Written != EDispatchResult::Recorded)
		{
			return Written;
		}
		const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
		vkCmdBindPipeline(CommandBuffer, VK_PIPELINE_BIND_POINT_COMPUTE, Shader.GetPipeline());
		vkCmdBindDescriptorSets(CommandBuffer, VK_PIPELINE_BIND_POINT_COMPUTE, Shader.GetPipelineLayout(), 0, 1, &Set, 0, nullptr);
		vkCmdDispatch(CommandBuffer, X, Y, Z);
		Context.RecordBarrier();
		Context.KeepAlive(&Shader);
		return EDispatchResult::Recorded;
	}
}

void FRHICommandList::SetComputeShader(FRHIComputeShader* Shader)
{
	GPendingDispatch.Shader = Shader;
	// Parameters belong to one shader's slots, so those of the previous shader must not carry
	// over.
	GPendingDispatch.Parameters.reset();
}

void FRHICommandList::SetShaderParameters(FRHIComputeShader* Shader, const FRHIBatchedShaderParameters& Parameters)
{
	checkf(Shader == GPendingDispatch.Shader.GetReference(), TEXT("SetShaderParameters names a shader other than the one set"));
	// Replaces the whole set: values from an earlier call are not merged in.
	GPendingDispatch.Parameters = Parameters;
}

void FRHICommandList::DispatchComputeShader(uint32 ThreadGroupCountX, uint32 ThreadGroupCountY, uint32 ThreadGroupCountZ)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	// The state is used up even when the dispatch is skipped, so each dispatch needs its own
	// SetComputeShader. The explicit reset matters because a moved-from std::optional still counts
	// as holding a value.
	FPendingDispatch Pending = std::move(GPendingDispatch);
	GPendingDispatch = FPendingDispatch();
	if (!Device || !Pending.Shader)
	{
		return;
	}
	if (ThreadGroupCountX == 0 || ThreadGroupCountY == 0 || ThreadGroupCountZ == 0)
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
	FVulkanComputeShader& Shader = static_cast<FVulkanComputeShader&>(*Pending.Shader);
	if (!Shader.EnsurePipeline(*Device))
	{
		return;
	}
	// Without parameters, a shader that binds nothing can still run, and one with a resource slot
	// is refused as unbound.
	const FRHIBatchedShaderParameters Parameters = Pending.Parameters.value_or(FRHIBatchedShaderParameters());
	if (RecordDispatch(*Device, Shader, Parameters, ThreadGroupCountX, ThreadGroupCountY, ThreadGroupCountZ) == EDispatchResult::OutOfRoom)
	{
		// A submission brings fresh room.
		Device->GetContext().Submit();
		// One retry is enough: the new submission starts with an empty pool and constant buffer,
		// so running out again means the dispatch is too big for any. A refusal was already
		// logged.
		if (RecordDispatch(*Device, Shader, Parameters, ThreadGroupCountX, ThreadGroupCountY, ThreadGroupCountZ) ==
		    EDispatchResult::OutOfRoom)
		{
			UE_LOG(LogRHI, Error, TEXT("Shader %s: its constants or descriptors do not fit one submission"), *Shader.GetCode().EntryPoint);
		}
	}
}

// Fills the entire buffer behind the view with the 32-bit Value, whatever part of it the view
// covers.
void FRHICommandList::ClearUAVUint(FRHIUnorderedAccessView* UnorderedAccessView, uint32 Value)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	if (!Device || !UnorderedAccessView || !UnorderedAccessView->GetBuffer())
	{
		// Logged only for a view without a buffer; a missing device or view is passed over
		// silently.
		UE_CLOG(Device && UnorderedAccessView, LogRHI, Error, TEXT("ClearUAVUint clears buffers only"));
		return;
	}
	FVulkanBuffer* Buffer = AsVulkan(UnorderedAccessView->GetBuffer());
	std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
	FVulkanCommandContext& Context = Device->GetContext();
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	if (!CommandBuffer || !Buffer->GetHandle())
	{
		return;
	}
	vkCmdFillBuffer(CommandBuffer, Buffer->GetHandle(), 0, VK_WHOLE_SIZE, Value);
	Context.RecordBarrier();
	Context.KeepAlive(Buffer);
}

void FRHICommandList::CopyBufferRegion(FRHIBuffer* DestBuffer, uint64 DstOffset, FRHIBuffer* SourceBuffer, uint64 SrcOffset,
                                       uint64 NumBytes)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	if (!Device || !DestBuffer || !SourceBuffer)
	{
		return;
	}
	if (DstOffset + NumBytes > DestBuffer->GetSize() || SrcOffset + NumBytes > SourceBuffer->GetSize())
	{
		UE_LOG(LogRHI, Error, TEXT("CopyBufferRegion from %s to %s: %llu bytes reach past the end of a buffer"), *SourceBuffer->GetName(),
		       *DestBuffer->GetName(), (unsigned long long)NumBytes);
		return;
	}
	std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
	FVulkanCommandContext& Context = Device->GetContext();
	const VkCommandBuffer CommandBuffer = Context.GetCommandBuffer();
	// Vulkan does not allow a copy region of zero bytes, so an empty copy ends here without an
	// error.
	if (!CommandBuffer || !AsVulkan(DestBuffer)->GetHandle() || !AsVulkan(SourceBuffer)->GetHandle() || NumBytes == 0)
	{
		return;
	}
	// Source comes first in VkBufferCopy, while this method takes the destination first.
	const VkBufferCopy Region{SrcOffset, DstOffset, NumBytes};
	vkCmdCopyBuffer(CommandBuffer, AsVulkan(SourceBuffer)->GetHandle(), AsVulkan(DestBuffer)->GetHandle(), 1, &Region);
	Context.RecordBarrier();
	Context.KeepAlive(SourceBuffer);
	Context.KeepAlive(DestBuffer);
}

void FRHICommandList::SubmitCommandsHint()
{
	if (FVulkanDevice* Device = FVulkanDevice::Get())
	{
		std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
		// Submit would otherwise open and queue an empty command buffer just to obtain a fence.
		if (Device->GetContext().HasOpenCommands())
		{
			Device->GetContext().Submit();
		}
	}
}

void FRHICommandList::BlockUntilGPUIdle()
{
	if (FVulkanDevice* Device = FVulkanDevice::Get())
	{
		std::lock_guard<std::recursive_mutex> Guard(Device->GetLock());
		Device->GetContext().WaitIdle();
	}
}

FRHICommandListImmediate& FRHICommandListImmediate::Get()
{
	// Made on the first call and shared by all callers. Dispatch state lives in GPendingDispatch,
	// not in the instance.
	static FRHICommandListImmediate Instance;
	return Instance;
}
