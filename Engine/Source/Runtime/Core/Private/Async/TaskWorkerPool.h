#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// A few worker threads running tasks in the order queued.
// Thread contract: any thread may Push; the threads start on the first Push. Stop, called from any
// thread but a worker, lets the workers finish every queued task and joins them; a Push after it
// starts them again.
class FTaskWorkerPool
{
public:
	explicit FTaskWorkerPool(int32 InNumThreads);
	~FTaskWorkerPool();

	void Push(TUniqueFunction<void()> Task);
	void Stop();

	int32 GetNumThreads() const;

private:
	void StartLocked();
	void WorkerLoop();

	const int32 NumThreads;
	std::mutex StopMutex;
	std::mutex Mutex;
	std::condition_variable WorkAvailable;
	std::deque<TUniqueFunction<void()>> Tasks;
	std::vector<std::thread> Threads;
	bool bStopping = false;
};
