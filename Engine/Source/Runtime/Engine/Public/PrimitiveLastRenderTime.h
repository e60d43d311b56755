#pragma once

#include "CoreMinimal.h"

#include <atomic>

// When a view last drew a primitive, in its world's seconds: the renderer writes it from the
// rendering thread, the component reads it on the game thread. The component and each of its
// proxies share one, so a proxy may outlive the component and still write safely.
class FPrimitiveLastRenderTime
{
public:
	// Before any view drew the primitive: far enough back that "recently" never holds at the start.
	static constexpr double Never = -1000.0;

	double Get() const { return Seconds.load(std::memory_order_relaxed); }
	void Set(double WorldSeconds) { Seconds.store(WorldSeconds, std::memory_order_relaxed); }

private:
	std::atomic<double> Seconds{Never};
};
