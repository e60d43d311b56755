/*
 * Moves an object between devices, unregistering from the old one first.
 */
#include "VulkanDeviceChild.h"

#include "VulkanDevice.h"

void FVulkanDeviceChild::AttachTo(FVulkanDevice* InDevice)
{
	if (Device)
	{
		Device->Unregister(this);
	}
	Device = InDevice;
	if (Device)
	{
		Device->Register(this);
	}
}
