/*
 * Sends each task to the thread that may run it and tracks which running thread plays each named
 * thread. QueueTask gives work for no named thread to the worker pool, work with a forwarder to
 * that forwarder, and game-thread work to a queue that waits until the game thread calls
 * ProcessThreadUntilIdle. Thread identity lives in one table of atomic ids, written by
 * AttachToThread and DetachFromThread and read by the IsIn functions. The game thread can also
 * claim its slot just by asking.
 */
#include "Async/TaskGraphInterfaces.h"

#include "CoreMinimal.h"
#include "Misc/AssertionMacros.h"
#include "NamedThreadTaskQueue.h"
#include "TaskWorkerPool.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{
	// The thread attached as each named thread; a default id means none yet. A function-local
	// static, so that a static initialiser elsewhere asking IsInGameThread finds it ready.
	std::atomic<std::thread::id>& AttachedThreadId(ENamedThreads::Type Thread)
	{
		static std::atomic<std::thread::id> Ids[ENamedThreads::NumNamedThreads];
		return Ids[ENamedThreads::GetThreadIndex(Thread)];
	}

	bool IsNamedThread(ENamedThreads::Type Thread)
	{
		// Guards the lookups in AttachedThreadId, QueueOf and ForwarderOf, which index their
		// arrays without a check of their own.
		const int32 Index = int32(ENamedThreads::GetThreadIndex(Thread));
		return Index >= 0 && Index < int32(ENamedThreads::NumNamedThreads);
	}

	bool IsAttachedAs(ENamedThreads::Type Thread)
	{
		return AttachedThreadId(Thread).load() == std::this_thread::get_id();
	}

	int32 ChooseNumWorkers()
	{
		// hardware_concurrency returns 0 when the count is unknown, which gives -1 here and clamps
		// to 2. Four cores give 3 workers, sixteen give 4.
		const int32 Cores = int32(std::thread::hardware_concurrency());
		return std::clamp(Cores - 1, 2, 4);
	}
}

bool IsInGameThread()
{
	std::thread::id Unattached;
	const std::thread::id Current = std::this_thread::get_id();
	// The first thread to ask while no game thread is attached becomes it. On failure the exchange
	// writes the stored id into Unattached, so the return below compares the caller with the real
	// owner.
	if (AttachedThreadId(ENamedThreads::GameThread).compare_exchange_strong(Unattached, Current))
	{
		return true;
	}
	return Unattached == Current;
}

bool IsInRenderingThread()
{
	// Unlike IsInGameThread, asking claims nothing: the answer is false until a thread attaches.
	return IsAttachedAs(ENamedThreads::ActualRenderingThread);
}

bool IsInActualRenderingThread()
{
	return IsInRenderingThread();
}

FTaskGraphInterface& FTaskGraphInterface::Get()
{
	static FTaskGraphInterface Singleton;
	return Singleton;
}

void FTaskGraphInterface::Shutdown()
{
	// Stops only the worker pool; tasks waiting in the named queues stay there.
	Get().Workers->Stop();
}

FTaskGraphInterface::FTaskGraphInterface() : Workers(MakeUnique<FTaskWorkerPool>(ChooseNumWorkers()))
{
	for (TUniquePtr<FNamedThreadTaskQueue>& Queue : NamedQueues)
	{
		Queue = MakeUnique<FNamedThreadTaskQueue>();
	}
}

FTaskGraphInterface::~FTaskGraphInterface() = default;

void FTaskGraphInterface::AttachToThread(ENamedThreads::Type CurrentThread)
{
	checkf(IsNamedThread(CurrentThread), TEXT("AttachToThread: thread %d is not a named thread"), int32(CurrentThread));
	AttachedThreadId(CurrentThread).store(std::this_thread::get_id());
}

void FTaskGraphInterface::DetachFromThread(ENamedThreads::Type CurrentThread)
{
	checkf(IsNamedThread(CurrentThread), TEXT("DetachFromThread: thread %d is not a named thread"), int32(CurrentThread));
	std::thread::id Current = std::this_thread::get_id();
	// Clears the slot only if the caller still holds it, so a late detach cannot evict a thread
	// that attached since.
	AttachedThreadId(CurrentThread).compare_exchange_strong(Current, std::thread::id());
}

ENamedThreads::Type FTaskGraphInterface::GetCurrentThreadIfKnown(bool bLocalQueue) const
{
	// The lowest index wins if one thread is attached under several names. This only reads, so a
	// game thread that has neither attached nor asked IsInGameThread gets AnyThread.
	for (int32 Index = 0; Index < int32(ENamedThreads::NumNamedThreads); ++Index)
	{
		const ENamedThreads::Type Thread = ENamedThreads::Type(Index);
		if (IsAttachedAs(Thread))
		{
			return bLocalQueue ? ENamedThreads::Type(Index | ENamedThreads::LocalQueue) : Thread;
		}
	}
	return ENamedThreads::AnyThread;
}

void FTaskGraphInterface::ProcessThreadUntilIdle(ENamedThreads::Type CurrentThread)
{
	checkf(IsNamedThread(CurrentThread), TEXT("ProcessThreadUntilIdle: thread %d is not a named thread"), int32(CurrentThread));
	if (ENamedThreads::GetThreadIndex(CurrentThread) == ENamedThreads::GameThread)
	{
		// Asks IsInGameThread rather than IsAttachedAs, so a first drain can claim a game thread
		// not yet attached.
		checkf(IsInGameThread(), TEXT("ProcessThreadUntilIdle: the game-thread queue drained from another thread"));
	}
	else
	{
		checkf(IsAttachedAs(CurrentThread), TEXT("ProcessThreadUntilIdle: thread %d drained by a thread not attached to it"),
		       int32(CurrentThread));
	}
	QueueOf(CurrentThread).Drain();
}

bool FTaskGraphInterface::IsThreadProcessingTasks(ENamedThreads::Type ThreadToCheck) const
{
	return IsNamedThread(ThreadToCheck) && QueueOf(ThreadToCheck).IsDraining();
}

void FTaskGraphInterface::QueueTask(TUniqueFunction<void()> Task, ENamedThreads::Type ThreadToExecuteOn)
{
	if (!IsNamedThread(ThreadToExecuteOn))
	{
		Workers->Push(MoveTemp(Task));
		return;
	}
	// Looked up before the game-thread check, so a forwarder set for the game thread takes its
	// tasks instead of the queue.
	if (FTaskForwarder Forwarder = ForwarderOf(ThreadToExecuteOn))
	{
		Forwarder(MoveTemp(Task));
		return;
	}
	checkf(ENamedThreads::GetThreadIndex(ThreadToExecuteOn) == ENamedThreads::GameThread,
	       TEXT("AsyncTask: nothing runs tasks for named thread %d in this program; send the task to the game thread, to "
	            "AnyThread, or to the rendering thread with RenderCore linked"),
	       int32(ThreadToExecuteOn));
	QueueOf(ThreadToExecuteOn).Push(MoveTemp(Task));
}

void FTaskGraphInterface::SetTaskForwarder(ENamedThreads::Type Thread, FTaskForwarder Forwarder)
{
	checkf(IsNamedThread(Thread), TEXT("SetTaskForwarder: thread %d is not a named thread"), int32(Thread));
	std::lock_guard<std::mutex> Lock(ForwardersMutex);
	Forwarders[ENamedThreads::GetThreadIndex(Thread)] = MoveTemp(Forwarder);
}

int32 FTaskGraphInterface::GetNumWorkerThreads() const
{
	return Workers->GetNumThreads();
}

int32 FTaskGraphInterface::GetNumQueuedTasks(ENamedThreads::Type Thread) const
{
	return IsNamedThread(Thread) ? QueueOf(Thread).Num() : 0;
}

FNamedThreadTaskQueue& FTaskGraphInterface::QueueOf(ENamedThreads::Type Thread) const
{
	return *NamedQueues[ENamedThreads::GetThreadIndex(Thread)];
}

FTaskGraphInterface::FTaskForwarder FTaskGraphInterface::ForwarderOf(ENamedThreads::Type Thread) const
{
	// A copy, called outside the lock: a forwarder may run the task at once, and the task queue more.
	std::lock_guard<std::mutex> Lock(ForwardersMutex);
	return Forwarders[ENamedThreads::GetThreadIndex(Thread)];
}
