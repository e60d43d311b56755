#pragma once

#include "CoreMinimal.h"

// A point in the render-command stream. BeginFence marks the commands enqueued so far; the fence is
// complete once all of them have run. A fence never begun is complete. One thread uses a fence (the
// game thread, as a rule); Wait must not be called on the rendering thread.
class RENDERCORE_API FRenderCommandFence
{
public:
	void BeginFence();
	bool IsFenceComplete() const;

	// Blocks until the fence is complete.
	void Wait() const;

private:
	uint64 Ticket = 0;
};
