#pragma once

#include "RHIResource.h"
#include "VulkanFence.h"
#include "VulkanStagingBuffer.h"

#include <mutex>

// What a GPU buffer readback knows about its copies. Its own lock lets the game thread ask whether
// a copy has landed while the rendering thread enqueues the next one; nothing here waits for the
// card while holding it.
class FVulkanReadbackState : public FRHIResource
{
public:
	std::mutex Lock;
	TRefCountPtr<FVulkanStagingBuffer> Staging;
	TRefCountPtr<FVulkanFence> Fence;
	uint32 CopiedBytes = 0;
	bool bHasCopy = false;
};
