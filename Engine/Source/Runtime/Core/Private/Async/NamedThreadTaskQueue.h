#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/Function.h"

#include <atomic>
#include <mutex>

// The queue of one named thread.
// Thread contract: any thread may Push; only the thread attached as the named thread calls Drain.
// Push never blocks on a running drain: the drain takes the queued tasks out under the lock and
// runs them outside it, so tasks pushed meanwhile wait for the next drain.
class FNamedThreadTaskQueue
{
public:
	void Push(TUniqueFunction<void()> Task);

	// Runs, in queue order, the tasks queued before the call.
	void Drain();

	bool IsDraining() const;
	int32 Num() const;

private:
	mutable std::mutex Mutex;
	TArray<TUniqueFunction<void()>> Tasks;
	std::atomic<int32> DrainDepth{0};
};
