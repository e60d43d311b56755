#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

#include <mutex>

class FNamedThreadTaskQueue;
class FTaskWorkerPool;

// The threads a task can be sent to. The low byte is a named thread or AnyThread; the higher bits
// carry the queue and the priorities. Here every AnyThread kind runs on the same worker pool: the
// priority bits are kept for the callers' sake and do not reorder work.
namespace ENamedThreads
{
	enum Type : int32
	{
		UnusedAnchor = -1,

		RHIThread = 0,
		GameThread,
		ActualRenderingThread,
		NumNamedThreads,

		AnyThread = 0xff,

		MainQueue = 0x000,
		LocalQueue = 0x100,
		ThreadIndexMask = 0xff,
		QueueIndexMask = 0x100,

		NormalTaskPriority = 0x000,
		HighTaskPriority = 0x200,
		TaskPriorityMask = 0x200,

		NormalThreadPriority = 0x000,
		HighThreadPriority = 0x400,
		BackgroundThreadPriority = 0x800,
		ThreadPriorityMask = 0xC00,

		GameThread_Local = GameThread | LocalQueue,
		ActualRenderingThread_Local = ActualRenderingThread | LocalQueue,
		AnyHiPriThreadNormalTask = AnyThread | HighThreadPriority | NormalTaskPriority,
		AnyHiPriThreadHiPriTask = AnyThread | HighThreadPriority | HighTaskPriority,
		AnyNormalThreadNormalTask = AnyThread | NormalThreadPriority | NormalTaskPriority,
		AnyNormalThreadHiPriTask = AnyThread | NormalThreadPriority | HighTaskPriority,
		AnyBackgroundThreadNormalTask = AnyThread | BackgroundThreadPriority | NormalTaskPriority,
		AnyBackgroundHiPriTask = AnyThread | BackgroundThreadPriority | HighTaskPriority,
	};

	// The thread part of a task target: a named thread, or AnyThread.
	inline Type GetThreadIndex(Type ThreadAndIndex)
	{
		return Type(int32(ThreadAndIndex) & int32(ThreadIndexMask));
	}
}

// Where tasks go. Tasks for the game thread wait in its queue until the game thread drains it with
// ProcessThreadUntilIdle. Tasks for a named thread that runs its own loop go to the forwarder its
// module set (the rendering thread runs them as render commands). A task for any other named
// thread has nothing to run it and is a fatal error. Tasks for AnyThread run on a small pool of
// worker threads, started on first use and joined by Shutdown.
class CORE_API FTaskGraphInterface
{
public:
	// Takes a task for a named thread and makes that thread run it; called on the queuing thread.
	using FTaskForwarder = TFunction<void(TUniqueFunction<void()>)>;

	static FTaskGraphInterface& Get();

	// Finishes every worker task already queued, then joins the workers. A later AnyThread task
	// starts the pool again. Named-thread queues are left as they are.
	static void Shutdown();

	// Makes the calling thread the given named thread: the one allowed to drain its queue. The
	// game executable and test programs attach their main thread as the game thread first.
	void AttachToThread(ENamedThreads::Type CurrentThread);

	// Undoes AttachToThread for a thread about to end, so that no later thread that gets its id
	// passes for it. Does nothing when the caller is not attached as that thread.
	void DetachFromThread(ENamedThreads::Type CurrentThread);

	// The named thread the caller is attached as, or AnyThread.
	ENamedThreads::Type GetCurrentThreadIfKnown(bool bLocalQueue = false) const;

	// Runs the tasks that were in the thread's queue when the call began, in the order they were
	// queued. Tasks queued while it runs, also by those tasks, wait for the next call: one drain
	// always ends, and a task that requeues itself runs once per drain. Only the thread attached
	// as that named thread may call it.
	void ProcessThreadUntilIdle(ENamedThreads::Type CurrentThread);

	// True while the named thread is inside ProcessThreadUntilIdle.
	bool IsThreadProcessingTasks(ENamedThreads::Type ThreadToCheck) const;

	// Any thread may queue. Game-thread tasks wait for its next drain; other named-thread tasks go
	// to that thread's forwarder, and without one the call is fatal rather than losing the task.
	void QueueTask(TUniqueFunction<void()> Task, ENamedThreads::Type ThreadToExecuteOn);

	// Sends every later task for the named thread to Forwarder; an empty one undoes it. The module
	// that owns the thread sets it, so that Core need not know that module. Any thread.
	void SetTaskForwarder(ENamedThreads::Type Thread, FTaskForwarder Forwarder);

	int32 GetNumWorkerThreads() const;

	// Tasks waiting in a named thread's queue; for diagnostics and tests.
	int32 GetNumQueuedTasks(ENamedThreads::Type Thread) const;

	~FTaskGraphInterface();

private:
	FTaskGraphInterface();
	FTaskGraphInterface(const FTaskGraphInterface&) = delete;
	FTaskGraphInterface& operator=(const FTaskGraphInterface&) = delete;

	FNamedThreadTaskQueue& QueueOf(ENamedThreads::Type Thread) const;
	FTaskForwarder ForwarderOf(ENamedThreads::Type Thread) const;

	TUniquePtr<FNamedThreadTaskQueue> NamedQueues[ENamedThreads::NumNamedThreads];
	mutable std::mutex ForwardersMutex;
	FTaskForwarder Forwarders[ENamedThreads::NumNamedThreads];
	TUniquePtr<FTaskWorkerPool> Workers;
};

// True on the game thread: the thread attached as ENamedThreads::GameThread, or, until one is
// attached, the first thread that asks.
CORE_API bool IsInGameThread();

// True on the rendering thread: the thread attached as ENamedThreads::ActualRenderingThread, which
// the rendering thread does while it runs (RenderingThread.h).
CORE_API bool IsInRenderingThread();
CORE_API bool IsInActualRenderingThread();
