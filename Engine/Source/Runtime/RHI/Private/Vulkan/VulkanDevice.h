#pragma once

#include "CoreMinimal.h"
#include "Templates/RefCounting.h"

#include <vulkan/vulkan.h>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

class FRHIResource;
class FVulkanCommandContext;
class FVulkanDeviceChild;
class FVulkanFence;
struct FSamplerStateInitializerRHI;

// A Vulkan device and its one queue. Thread contract: every call may come from any thread; the
// device's lock serialises them (recursive, because freeing a resource under the lock frees its
// handles through the device again). Only the game thread opens and closes the device.
class FVulkanDevice
{
public:
	// The device, or null with the reason in OutProblem when there is no usable one.
	static std::unique_ptr<FVulkanDevice> Create(bool bValidation, FString& OutProblem);
	~FVulkanDevice();

	// The open device, or null.
	static FVulkanDevice* Get();
	static void SetCurrent(FVulkanDevice* Device);

	VkDevice GetHandle() const { return Device; }
	const FString& GetName() const { return Name; }
	std::recursive_mutex& GetLock() { return Lock; }
	FVulkanCommandContext& GetContext() { return *Context; }

	// A memory type for the buffer or image requirements, or UINT32_MAX.
	uint32 FindMemoryType(uint32 TypeBits, VkMemoryPropertyFlags Properties) const;
	// Allocates and binds memory for a buffer; false when the device has none to give.
	bool AllocateBufferMemory(VkBuffer Buffer, VkMemoryPropertyFlags Properties, VkDeviceMemory& OutMemory) const;
	bool AllocateImageMemory(VkImage Image, VkDeviceMemory& OutMemory) const;

	// The device's sampler for the settings, made once per device.
	VkSampler GetSampler(const FSamplerStateInitializerRHI& Initializer);

	uint32 GetQueueFamily() const { return QueueFamily; }
	VkQueue GetQueue() const { return Queue; }
	VkDeviceSize GetUniformAlignment() const { return UniformAlignment; }

	void Register(FVulkanDeviceChild* Child);
	void Unregister(FVulkanDeviceChild* Child);

	// Logs a failed call with its result; true when Result is a success.
	static bool Check(VkResult Result, const char* Call);

private:
	FVulkanDevice() = default;
	bool Open(bool bValidation, FString& OutProblem);
	bool CreateInstance(bool bValidation, FString& OutProblem);
	bool PickPhysicalDevice(FString& OutProblem);
	bool CreateLogicalDevice(FString& OutProblem);

	VkInstance Instance = VK_NULL_HANDLE;
	VkDebugUtilsMessengerEXT Messenger = VK_NULL_HANDLE;
	VkPhysicalDevice PhysicalDevice = VK_NULL_HANDLE;
	VkPhysicalDeviceMemoryProperties MemoryProperties{};
	VkDevice Device = VK_NULL_HANDLE;
	VkQueue Queue = VK_NULL_HANDLE;
	uint32 QueueFamily = 0;
	VkDeviceSize UniformAlignment = 256;
	FString Name;

	std::recursive_mutex Lock;
	std::unique_ptr<FVulkanCommandContext> Context;
	std::set<FVulkanDeviceChild*> Children;
	struct FCachedSampler;
	std::vector<FCachedSampler> Samplers;
};
