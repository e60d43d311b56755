#pragma once

class FVulkanDevice;

// An object holding handles of the device. It is known to the device while the handles live, so
// that closing the device frees them even while the object itself is still referenced.
class FVulkanDeviceChild
{
public:
	FVulkanDeviceChild() = default;
	FVulkanDeviceChild(const FVulkanDeviceChild&) = delete;
	FVulkanDeviceChild& operator=(const FVulkanDeviceChild&) = delete;

	// Frees the handles; afterwards the object is a shell that belongs to no device.
	virtual void ReleaseVulkanObjects() = 0;

	FVulkanDevice* GetDevice() const { return Device; }

protected:
	~FVulkanDeviceChild() = default;

	// Called once the handles exist, and by ReleaseVulkanObjects (with null) once they are gone.
	void AttachTo(FVulkanDevice* InDevice);

private:
	FVulkanDevice* Device = nullptr;
};
