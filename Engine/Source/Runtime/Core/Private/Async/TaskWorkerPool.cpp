/*
 * Runs queued tasks on a fixed number of threads that share one locked deque. Push starts the
 * threads if none run, and each worker takes the front task and runs it outside the lock. Stop
 * wakes them all, and they leave once the deque is empty.
 */
#include "TaskWorkerPool.h"

#include "CoreMinimal.h"
#include "Misc/AssertionMacros.h"

FTaskWorkerPool::FTaskWorkerPool(int32 InNumThreads) : NumThreads(InNumThreads)
{
	check(NumThreads > 0);
}

FTaskWorkerPool::~FTaskWorkerPool()
{
	Stop();
}

void FTaskWorkerPool::Push(TUniqueFunction<void()> Task)
{
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Tasks.push_back(MoveTemp(Task));
		if (Threads.empty() && !bStopping)
		{
			StartLocked();
		}
	}
	WorkAvailable.notify_one();
}

void FTaskWorkerPool::Stop()
{
	std::lock_guard<std::mutex> StopLock(StopMutex);
	std::vector<std::thread> Joining;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		for (const std::thread& Thread : Threads)
		{
			checkf(Thread.get_id() != std::this_thread::get_id(), TEXT("A worker task tried to stop its own worker pool"));
		}
		bStopping = true;
		// Taken out under the lock but joined outside it, because leaving workers need Mutex;
		// bStopping keeps Push from starting threads meanwhile.
		Joining.swap(Threads);
	}
	WorkAvailable.notify_all();
	for (std::thread& Thread : Joining)
	{
		Thread.join();
	}
	std::lock_guard<std::mutex> Lock(Mutex);
	bStopping = false;
	if (!Tasks.empty())
	{
		// Tasks pushed while the last workers were leaving still get a thread.
		StartLocked();
	}
}

int32 FTaskWorkerPool::GetNumThreads() const
{
	return NumThreads;
}

void FTaskWorkerPool::StartLocked()
{
	// The caller holds Mutex, so new workers wait for its release before reading Tasks.
	Threads.reserve(NumThreads);
	for (int32 Index = 0; Index < NumThreads; ++Index)
	{
		Threads.emplace_back([this]() { WorkerLoop(); });
	}
}

void FTaskWorkerPool::WorkerLoop()
{
	for (;;)
	{
		TUniqueFunction<void()> Task;
		{
			std::unique_lock<std::mutex> Lock(Mutex);
			WorkAvailable.wait(Lock, [this]() { return bStopping || !Tasks.empty(); });
			// Woken with nothing queued, so the pool is stopping.
			if (Tasks.empty())
			{
				return;
			}
			Task = MoveTemp(Tasks.front());
			Tasks.pop_front();
		}
		Task();
	}
}
