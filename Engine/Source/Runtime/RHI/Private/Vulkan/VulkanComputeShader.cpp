/*
 * Turns a shader's SPIR-V and resource list into a Vulkan compute pipeline on the device in use.
 * EnsurePipeline builds module, set layout, pipeline layout and pipeline in that order, each
 * needing earlier ones. ReleaseVulkanObjects undoes this and detaches the shader, so a later
 * EnsurePipeline can build again elsewhere.
 */
#include "VulkanComputeShader.h"

#include "RHILog.h"
#include "VulkanDevice.h"

#include <mutex>
#include <vector>

// Used for both the set layout and the descriptor writes, which must agree on the type of every
// binding. Read-only and writable buffers both map to storage buffers.
VkDescriptorType FVulkanComputeShader::ToDescriptorType(ERHIShaderResourceKind Kind)
{
	switch (Kind)
	{
		case ERHIShaderResourceKind::UniformBuffer:
			return VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
		case ERHIShaderResourceKind::Texture:
			return VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE;
		case ERHIShaderResourceKind::Sampler:
			return VK_DESCRIPTOR_TYPE_SAMPLER;
		case ERHIShaderResourceKind::RWTexture:
			return VK_DESCRIPTOR_TYPE_STORAGE_IMAGE;
		case ERHIShaderResourceKind::Buffer:
		case ERHIShaderResourceKind::RWBuffer:
		default:
			return VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
	}
}

FVulkanComputeShader::~FVulkanComputeShader()
{
	ReleaseVulkanObjects();
}

bool FVulkanComputeShader::EnsurePipeline(FVulkanDevice& Device)
{
	// Being attached means a build was already tried here. A failed one leaves Pipeline null, so
	// later dispatches get false at once instead of repeating the build and its errors.
	if (GetDevice() == &Device)
	{
		return Pipeline != VK_NULL_HANDLE;
	}
	std::lock_guard<std::recursive_mutex> Guard(Device.GetLock());
	ReleaseVulkanObjects();
	const FRHIShaderCode& Code = GetCode();
	const VkDevice Handle = Device.GetHandle();
	// Attached before anything is created, so a failure halfway leaves the handles made so far
	// where ReleaseVulkanObjects will find them.
	AttachTo(&Device);

	VkShaderModuleCreateInfo ModuleInfo{VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO};
	// Vulkan wants bytes while Spirv counts 32-bit words: 100 words give 400.
	ModuleInfo.codeSize = size_t(Code.Spirv.Num()) * sizeof(uint32);
	ModuleInfo.pCode = Code.Spirv.GetData();
	if (!FVulkanDevice::Check(vkCreateShaderModule(Handle, &ModuleInfo, nullptr, &Module), "vkCreateShaderModule"))
	{
		return false;
	}
	std::vector<VkDescriptorSetLayoutBinding> Bindings;
	for (const FRHIShaderResourceBinding& Resource : Code.Resources)
	{
		VkDescriptorSetLayoutBinding Binding{};
		Binding.binding = Resource.Binding;
		Binding.descriptorType = ToDescriptorType(Resource.Kind);
		Binding.descriptorCount = 1;
		Binding.stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
		Bindings.push_back(Binding);
	}
	VkDescriptorSetLayoutCreateInfo SetInfo{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO};
	SetInfo.bindingCount = uint32(Bindings.size());
	SetInfo.pBindings = Bindings.data();
	if (!FVulkanDevice::Check(vkCreateDescriptorSetLayout(Handle, &SetInfo, nullptr, &SetLayout), "vkCreateDescriptorSetLayout"))
	{
		return false;
	}
	VkPipelineLayoutCreateInfo LayoutInfo{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO};
	LayoutInfo.setLayoutCount = 1;
	LayoutInfo.pSetLayouts = &SetLayout;
	if (!FVulkanDevice::Check(vkCreatePipelineLayout(Handle, &LayoutInfo, nullptr, &PipelineLayout), "vkCreatePipelineLayout"))
	{
		return false;
	}
	// A named copy keeps the converted text alive until vkCreateComputePipelines has read pName.
	const std::string EntryPoint = TCHAR_TO_UTF8(*Code.EntryPoint);
	VkComputePipelineCreateInfo PipelineInfo{VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO};
	PipelineInfo.stage = {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO};
	PipelineInfo.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
	PipelineInfo.stage.module = Module;
	PipelineInfo.stage.pName = EntryPoint.c_str();
	PipelineInfo.layout = PipelineLayout;
	return FVulkanDevice::Check(vkCreateComputePipelines(Handle, VK_NULL_HANDLE, 1, &PipelineInfo, nullptr, &Pipeline),
	                            "vkCreateComputePipelines");
}

void FVulkanComputeShader::ReleaseVulkanObjects()
{
	if (FVulkanDevice* Device = GetDevice())
	{
		const VkDevice Handle = Device->GetHandle();
		// After a partial build some handles are still null, which the vkDestroy functions accept
		// and ignore.
		vkDestroyPipeline(Handle, Pipeline, nullptr);
		vkDestroyPipelineLayout(Handle, PipelineLayout, nullptr);
		vkDestroyDescriptorSetLayout(Handle, SetLayout, nullptr);
		vkDestroyShaderModule(Handle, Module, nullptr);
		Pipeline = VK_NULL_HANDLE;
		PipelineLayout = VK_NULL_HANDLE;
		SetLayout = VK_NULL_HANDLE;
		Module = VK_NULL_HANDLE;
		// Detaching ends the device's claim on this shader; with the handles nulled, a rebuild
		// starts from a clean slate.
		AttachTo(nullptr);
	}
}
