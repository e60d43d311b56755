#pragma once

#include "RHIComputeShader.h"
#include "VulkanDeviceChild.h"

#include <vulkan/vulkan.h>

// A compute pipeline made from the shader's code. A shader outlives the device that made its
// pipeline: it makes a new one on the device open when it is next bound.
class FVulkanComputeShader : public FRHIComputeShader, public FVulkanDeviceChild
{
public:
	using FRHIComputeShader::FRHIComputeShader;
	~FVulkanComputeShader() override;

	// Makes the pipeline on Device unless it is there; false (logged) when the device refuses.
	bool EnsurePipeline(FVulkanDevice& Device);

	VkPipeline GetPipeline() const { return Pipeline; }
	VkPipelineLayout GetPipelineLayout() const { return PipelineLayout; }
	VkDescriptorSetLayout GetSetLayout() const { return SetLayout; }

	void ReleaseVulkanObjects() override;

	static VkDescriptorType ToDescriptorType(ERHIShaderResourceKind Kind);

private:
	VkShaderModule Module = VK_NULL_HANDLE;
	VkDescriptorSetLayout SetLayout = VK_NULL_HANDLE;
	VkPipelineLayout PipelineLayout = VK_NULL_HANDLE;
	VkPipeline Pipeline = VK_NULL_HANDLE;
};
