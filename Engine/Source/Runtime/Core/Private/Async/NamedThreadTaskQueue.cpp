/*
 * Collects tasks under a mutex and runs them in push order on the thread that calls Drain.
 */
#include "NamedThreadTaskQueue.h"

void FNamedThreadTaskQueue::Push(TUniqueFunction<void()> Task)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Tasks.Add(MoveTemp(Task));
}

void FNamedThreadTaskQueue::Drain()
{
	// Tasks run after the lock is released, so one may call Push without deadlocking; its task
	// waits for a later Drain.
	TArray<TUniqueFunction<void()>> Batch;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Batch = MoveTemp(Tasks);
		Tasks.Reset();
	}
	// A count, not a flag, so a nested Drain leaves IsDraining true for the outer one.
	++DrainDepth;
	for (TUniqueFunction<void()>& Task : Batch)
	{
		Task();
	}
	--DrainDepth;
}

bool FNamedThreadTaskQueue::IsDraining() const
{
	return DrainDepth.load() > 0;
}

int32 FNamedThreadTaskQueue::Num() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return Tasks.Num();
}
