#include "Delegates/IDelegateInstance.h"

#include <atomic>

FDelegateHandle::FDelegateHandle(EGenerateNewHandleType)
{
	// Zero means "no handle", so the count starts at one.
	static std::atomic<uint64> NextID{1};
	ID = NextID.fetch_add(1, std::memory_order_relaxed);
}
