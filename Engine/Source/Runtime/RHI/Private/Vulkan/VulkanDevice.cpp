/*
 * Opens a Vulkan 1.1 device with one compute queue and owns what hangs on it: the command context,
 * the sampler cache and the register of child objects. Create runs the steps instance, physical
 * device, logical device and context, each relying on the one before, and reports the first
 * failure in OutProblem. The destructor takes them down in reverse and makes surviving children
 * release their handles while the device still exists. One recursive lock guards the shared state.
 */
#include "VulkanDevice.h"

#include "Misc/AssertionMacros.h"
#include "RHILog.h"
#include "RHISamplerState.h"
#include "VulkanCommandContext.h"
#include "VulkanDeviceChild.h"

#include <dlfcn.h>

#include <cstring>

namespace
{
	const char* const ValidationLayer = "VK_LAYER_KHRONOS_validation";

	// Not owned: whoever calls SetCurrent keeps the device alive and clears this before destroying
	// it.
	FVulkanDevice* GCurrentDevice = nullptr;

	// The loader unloads the driver and the layer with each instance; their globals would then look
	// leaked to a leak checker, and reloading costs time. Keeping them loaded for the whole run
	// avoids both. A machine without them simply has other drivers.
	void KeepDriversLoaded(bool bValidation)
	{
		static bool bDone = false;
		if (!bDone)
		{
			bDone = true;
			dlopen("libvulkan_lvp.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		}
		// Tracked apart from the driver, so a device opened with validation after one without it
		// still loads the layer.
		static bool bLayerDone = false;
		if (bValidation && !bLayerDone)
		{
			bLayerDone = true;
			dlopen("libVkLayer_khronos_validation.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		}
	}

	bool HasValidationLayer()
	{
		uint32 Count = 0;
		// The first call only asks for the count; the second fills an array of that size.
		vkEnumerateInstanceLayerProperties(&Count, nullptr);
		std::vector<VkLayerProperties> Layers(Count);
		vkEnumerateInstanceLayerProperties(&Count, Layers.data());
		for (const VkLayerProperties& Layer : Layers)
		{
			if (std::strcmp(Layer.layerName, ValidationLayer) == 0)
			{
				return true;
			}
		}
		return false;
	}

	VKAPI_ATTR VkBool32 VKAPI_CALL OnValidationMessage(VkDebugUtilsMessageSeverityFlagBitsEXT Severity, VkDebugUtilsMessageTypeFlagsEXT,
	                                                   const VkDebugUtilsMessengerCallbackDataEXT* Data, void*)
	{
		const FString Message = UTF8_TO_TCHAR(Data && Data->pMessage ? Data->pMessage : "");
		if (Severity & VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT)
		{
			// A validation error is a fault in this program's use of the card: stop where it happens.
			UE_LOG(LogRHI, Fatal, TEXT("Vulkan validation error: %s"), *Message);
		}
		UE_LOG(LogRHI, Warning, TEXT("Vulkan validation: %s"), *Message);
		// False lets the Vulkan call that raised the message carry on.
		return VK_FALSE;
	}

	// Lower is preferred: a discrete card beats an integrated one, and a software device is taken
	// only ahead of unknown types.
	int32 DeviceTypeRank(VkPhysicalDeviceType Type)
	{
		switch (Type)
		{
			case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU:
				return 0;
			case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU:
				return 1;
			case VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU:
				return 2;
			case VK_PHYSICAL_DEVICE_TYPE_CPU:
				return 3;
			default:
				return 4;
		}
	}

	// A queue family that runs compute and copies, or UINT32_MAX.
	uint32 FindComputeQueueFamily(VkPhysicalDevice PhysicalDevice)
	{
		uint32 Count = 0;
		vkGetPhysicalDeviceQueueFamilyProperties(PhysicalDevice, &Count, nullptr);
		std::vector<VkQueueFamilyProperties> Families(Count);
		vkGetPhysicalDeviceQueueFamilyProperties(PhysicalDevice, &Count, Families.data());
		for (uint32 Index = 0; Index < Count; ++Index)
		{
			// Vulkan guarantees that a family with compute also supports transfers, so the copy
			// bit need not be tested.
			if (Families[Index].queueFlags & VK_QUEUE_COMPUTE_BIT)
			{
				return Index;
			}
		}
		return UINT32_MAX;
	}
}

// One sampler per distinct initializer, kept until the device is destroyed.
struct FVulkanDevice::FCachedSampler
{
	FSamplerStateInitializerRHI Initializer;
	VkSampler Sampler = VK_NULL_HANDLE;
};

std::unique_ptr<FVulkanDevice> FVulkanDevice::Create(bool bValidation, FString& OutProblem)
{
	// When Open fails partway, returning null runs the destructor, which tests each handle and so
	// cleans up just the steps that succeeded.
	std::unique_ptr<FVulkanDevice> Created(new FVulkanDevice());
	if (!Created->Open(bValidation, OutProblem))
	{
		return nullptr;
	}
	return Created;
}

FVulkanDevice* FVulkanDevice::Get()
{
	return GCurrentDevice;
}

void FVulkanDevice::SetCurrent(FVulkanDevice* InDevice)
{
	GCurrentDevice = InDevice;
}

bool FVulkanDevice::Open(bool bValidation, FString& OutProblem)
{
	KeepDriversLoaded(bValidation);
	if (!CreateInstance(bValidation, OutProblem) || !PickPhysicalDevice(OutProblem) || !CreateLogicalDevice(OutProblem))
	{
		return false;
	}
	// Comes last because the context's constructor already uses the device handle and queue family
	// to make its command pool.
	Context = std::make_unique<FVulkanCommandContext>(*this);
	return true;
}

bool FVulkanDevice::CreateInstance(bool bValidation, FString& OutProblem)
{
	VkApplicationInfo Application{VK_STRUCTURE_TYPE_APPLICATION_INFO};
	Application.pApplicationName = "Kelvoda";
	Application.pEngineName = "Kelvoda";
	Application.apiVersion = VK_API_VERSION_1_1;

	std::vector<const char*> Layers;
	std::vector<const char*> Extensions;
	// Validation is a wish, not a demand: without the layer the instance is made plain, since
	// naming an absent layer would make vkCreateInstance fail.
	const bool bUseValidation = bValidation && HasValidationLayer();
	if (bValidation && !bUseValidation)
	{
		UE_LOG(LogRHI, Display, TEXT("The Vulkan validation layer is not installed; running without it"));
	}
	if (bUseValidation)
	{
		Layers.push_back(ValidationLayer);
		Extensions.push_back(VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
	}

	// Serves twice: chained to the instance info it covers vkCreateInstance and vkDestroyInstance,
	// and the messenger made from it below covers the time between.
	VkDebugUtilsMessengerCreateInfoEXT MessengerInfo{VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT};
	MessengerInfo.messageSeverity = VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
	MessengerInfo.messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT;
	MessengerInfo.pfnUserCallback = &OnValidationMessage;

	VkInstanceCreateInfo InstanceInfo{VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO};
	InstanceInfo.pApplicationInfo = &Application;
	InstanceInfo.enabledLayerCount = uint32(Layers.size());
	InstanceInfo.ppEnabledLayerNames = Layers.data();
	InstanceInfo.enabledExtensionCount = uint32(Extensions.size());
	InstanceInfo.ppEnabledExtensionNames = Extensions.data();
	// Also reports what goes wrong while the instance itself is made.
	InstanceInfo.pNext = bUseValidation ? &MessengerInfo : nullptr;

	const VkResult Result = vkCreateInstance(&InstanceInfo, nullptr, &Instance);
	if (Result != VK_SUCCESS)
	{
		OutProblem = FString::Printf(TEXT("no Vulkan driver could start (vkCreateInstance returned %d)"), int32(Result));
		return false;
	}
	if (bUseValidation)
	{
		// An extension function, so its address has to be fetched from the instance. If it is
		// absent, the device works on without a messenger.
		auto CreateMessenger = (PFN_vkCreateDebugUtilsMessengerEXT)vkGetInstanceProcAddr(Instance, "vkCreateDebugUtilsMessengerEXT");
		if (CreateMessenger)
		{
			CreateMessenger(Instance, &MessengerInfo, nullptr, &Messenger);
		}
	}
	return true;
}

// Keeps the best-ranked device that runs Vulkan 1.1 and has a compute queue. The name and
// alignment are stored with each new best, so they describe the final choice.
bool FVulkanDevice::PickPhysicalDevice(FString& OutProblem)
{
	uint32 Count = 0;
	vkEnumeratePhysicalDevices(Instance, &Count, nullptr);
	std::vector<VkPhysicalDevice> Devices(Count);
	vkEnumeratePhysicalDevices(Instance, &Count, Devices.data());
	int32 BestRank = INT32_MAX;
	for (VkPhysicalDevice Candidate : Devices)
	{
		VkPhysicalDeviceProperties Properties;
		vkGetPhysicalDeviceProperties(Candidate, &Properties);
		const int32 Rank = DeviceTypeRank(Properties.deviceType);
		// Equal ranks are skipped too, so of two discrete cards the one listed first wins.
		if (Properties.apiVersion < VK_API_VERSION_1_1 || FindComputeQueueFamily(Candidate) == UINT32_MAX || Rank >= BestRank)
		{
			continue;
		}
		BestRank = Rank;
		PhysicalDevice = Candidate;
		Name = UTF8_TO_TCHAR(Properties.deviceName);
		// The card's limit, but never below 16: a limit of 4 becomes 16 and one of 256 stays.
		// AllocateUniform rounds its offsets to this value.
		UniformAlignment = FMath::Max<VkDeviceSize>(Properties.limits.minUniformBufferOffsetAlignment, 16);
	}
	if (PhysicalDevice == VK_NULL_HANDLE)
	{
		// Tells an empty device list from one in which every device was turned down.
		OutProblem = Count == 0 ? FString(TEXT("the Vulkan driver reports no device"))
		                        : FString::Printf(TEXT("none of the %u Vulkan devices runs Vulkan 1.1 compute"), Count);
		return false;
	}
	vkGetPhysicalDeviceMemoryProperties(PhysicalDevice, &MemoryProperties);
	QueueFamily = FindComputeQueueFamily(PhysicalDevice);
	return true;
}

bool FVulkanDevice::CreateLogicalDevice(FString& OutProblem)
{
	// Vulkan requires a priority for each queue; with a single queue its value has nothing to
	// compete with.
	const float Priority = 1.f;
	VkDeviceQueueCreateInfo QueueInfo{VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO};
	QueueInfo.queueFamilyIndex = QueueFamily;
	QueueInfo.queueCount = 1;
	QueueInfo.pQueuePriorities = &Priority;
	// No features or extensions are enabled, so code using this device must keep to what core
	// Vulkan offers without them.
	VkDeviceCreateInfo DeviceInfo{VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO};
	DeviceInfo.queueCreateInfoCount = 1;
	DeviceInfo.pQueueCreateInfos = &QueueInfo;
	const VkResult Result = vkCreateDevice(PhysicalDevice, &DeviceInfo, nullptr, &Device);
	if (Result != VK_SUCCESS)
	{
		OutProblem = FString::Printf(TEXT("the device %s refused to open (vkCreateDevice returned %d)"), *Name, int32(Result));
		return false;
	}
	// The queue belongs to the device and is never destroyed separately.
	vkGetDeviceQueue(Device, QueueFamily, 0, &Queue);
	return true;
}

// The order matters: children, samplers and context need the device, the device needs the
// instance, and the messenger must go before the instance.
FVulkanDevice::~FVulkanDevice()
{
	if (Device != VK_NULL_HANDLE)
	{
		// Held only inside this block, so the guard lets go before the Lock member itself is
		// destroyed.
		std::lock_guard<std::recursive_mutex> Guard(Lock);
		vkDeviceWaitIdle(Device);
		// Goes before the children because its submissions hold references to resources; dropping
		// them may delete some children, which then leave the register themselves.
		Context.reset();
		// Children unregister themselves as they release.
		while (!Children.empty())
		{
			(*Children.begin())->ReleaseVulkanObjects();
		}
		for (const FCachedSampler& Cached : Samplers)
		{
			vkDestroySampler(Device, Cached.Sampler, nullptr);
		}
		vkDestroyDevice(Device, nullptr);
	}
	if (Messenger != VK_NULL_HANDLE)
	{
		auto DestroyMessenger = (PFN_vkDestroyDebugUtilsMessengerEXT)vkGetInstanceProcAddr(Instance, "vkDestroyDebugUtilsMessengerEXT");
		if (DestroyMessenger)
		{
			DestroyMessenger(Instance, Messenger, nullptr);
		}
	}
	if (Instance != VK_NULL_HANDLE)
	{
		vkDestroyInstance(Instance, nullptr);
	}
}

// Returns the first type that the resource allows and that has all the wanted properties. With
// TypeBits 6 (binary 110), type 0 is skipped and types 1 and 2 are tried in turn. UINT32_MAX means
// none fits.
uint32 FVulkanDevice::FindMemoryType(uint32 TypeBits, VkMemoryPropertyFlags Properties) const
{
	for (uint32 Index = 0; Index < MemoryProperties.memoryTypeCount; ++Index)
	{
		// Comparing with Properties demands every flag, not just one of them; with Properties 0
		// any allowed type passes.
		if ((TypeBits & (1u << Index)) && (MemoryProperties.memoryTypes[Index].propertyFlags & Properties) == Properties)
		{
			return Index;
		}
	}
	return UINT32_MAX;
}

// Gives the buffer an allocation of its own, bound at offset 0. If only the binding fails,
// OutMemory already holds memory, so the caller must free it even on false.
bool FVulkanDevice::AllocateBufferMemory(VkBuffer Buffer, VkMemoryPropertyFlags Properties, VkDeviceMemory& OutMemory) const
{
	VkMemoryRequirements Requirements;
	vkGetBufferMemoryRequirements(Device, Buffer, &Requirements);
	VkMemoryAllocateInfo Allocate{VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO};
	// The driver's size, which may exceed the size the buffer was created with.
	Allocate.allocationSize = Requirements.size;
	Allocate.memoryTypeIndex = FindMemoryType(Requirements.memoryTypeBits, Properties);
	if (Allocate.memoryTypeIndex == UINT32_MAX || !Check(vkAllocateMemory(Device, &Allocate, nullptr, &OutMemory), "vkAllocateMemory"))
	{
		return false;
	}
	return Check(vkBindBufferMemory(Device, Buffer, OutMemory, 0), "vkBindBufferMemory");
}

// Works like AllocateBufferMemory, including OutMemory being set when the binding fails, but
// settles for slower memory when no device-local type fits.
bool FVulkanDevice::AllocateImageMemory(VkImage Image, VkDeviceMemory& OutMemory) const
{
	VkMemoryRequirements Requirements;
	vkGetImageMemoryRequirements(Device, Image, &Requirements);
	VkMemoryAllocateInfo Allocate{VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO};
	Allocate.allocationSize = Requirements.size;
	Allocate.memoryTypeIndex = FindMemoryType(Requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
	if (Allocate.memoryTypeIndex == UINT32_MAX)
	{
		// Asks for no properties, so any type the image allows will do.
		Allocate.memoryTypeIndex = FindMemoryType(Requirements.memoryTypeBits, 0);
	}
	if (Allocate.memoryTypeIndex == UINT32_MAX || !Check(vkAllocateMemory(Device, &Allocate, nullptr, &OutMemory), "vkAllocateMemory"))
	{
		return false;
	}
	return Check(vkBindImageMemory(Device, Image, OutMemory, 0), "vkBindImageMemory");
}

// Looks for an equal initializer before creating a sampler, so equal settings share one handle.
// The device owns the result and callers must not destroy it.
VkSampler FVulkanDevice::GetSampler(const FSamplerStateInitializerRHI& Initializer)
{
	std::lock_guard<std::recursive_mutex> Guard(Lock);
	for (const FCachedSampler& Cached : Samplers)
	{
		if (Cached.Initializer == Initializer)
		{
			return Cached.Sampler;
		}
	}
	const auto Address = [](ESamplerAddressMode Mode)
	{
		switch (Mode)
		{
			case AM_Clamp:
				return VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
			case AM_Mirror:
				return VK_SAMPLER_ADDRESS_MODE_MIRRORED_REPEAT;
			case AM_Border:
				return VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_BORDER;
			default:
				return VK_SAMPLER_ADDRESS_MODE_REPEAT;
		}
	};
	// Everything but the two point filters samples linearly within a mip level; blending between
	// levels is left to SF_Trilinear alone.
	const bool bLinear = Initializer.Filter != SF_Point && Initializer.Filter != SF_AnisotropicPoint;
	VkSamplerCreateInfo Info{VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO};
	Info.magFilter = bLinear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
	Info.minFilter = Info.magFilter;
	Info.mipmapMode = Initializer.Filter == SF_Trilinear ? VK_SAMPLER_MIPMAP_MODE_LINEAR : VK_SAMPLER_MIPMAP_MODE_NEAREST;
	Info.addressModeU = Address(Initializer.AddressU);
	Info.addressModeV = Address(Initializer.AddressV);
	Info.addressModeW = Address(Initializer.AddressW);
	Info.mipLodBias = Initializer.MipBias;
	// Anisotropy is a device feature this device is not asked for.
	Info.anisotropyEnable = VK_FALSE;
	Info.maxAnisotropy = 1.f;
	Info.compareEnable = Initializer.SamplerComparisonFunction != SCF_Never;
	Info.compareOp = VK_COMPARE_OP_LESS;
	// No upper limit, so every mip level of the view can be reached.
	Info.maxLod = VK_LOD_CLAMP_NONE;
	// Only two borders are offered: zero gives transparent black and any other value opaque white.
	Info.borderColor = Initializer.BorderColor == 0 ? VK_BORDER_COLOR_FLOAT_TRANSPARENT_BLACK : VK_BORDER_COLOR_FLOAT_OPAQUE_WHITE;
	FCachedSampler Cached;
	Cached.Initializer = Initializer;
	// A failure is not cached, so the next request with these settings tries again.
	if (!Check(vkCreateSampler(Device, &Info, nullptr, &Cached.Sampler), "vkCreateSampler"))
	{
		return VK_NULL_HANDLE;
	}
	Samplers.push_back(Cached);
	return Cached.Sampler;
}

void FVulkanDevice::Register(FVulkanDeviceChild* Child)
{
	std::lock_guard<std::recursive_mutex> Guard(Lock);
	Children.insert(Child);
}

void FVulkanDevice::Unregister(FVulkanDeviceChild* Child)
{
	// The destructor holds this lock while children release themselves; as it is recursive, the
	// same thread can enter here without deadlock.
	std::lock_guard<std::recursive_mutex> Guard(Lock);
	Children.erase(Child);
}

// Anything but VK_SUCCESS counts as failure, including positive status codes such as
// VK_INCOMPLETE, so it suits only calls for which those are no normal outcome.
bool FVulkanDevice::Check(VkResult Result, const char* Call)
{
	if (Result == VK_SUCCESS)
	{
		return true;
	}
	UE_LOG(LogRHI, Error, TEXT("%s failed with Vulkan result %d"), UTF8_TO_TCHAR(Call), int32(Result));
	return false;
}
