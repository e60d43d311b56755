#include "RenderingThread.h"

#include "RenderingThreadRunner.h"
#include "UObject/GarbageCollection.h"

namespace
{
	// Objects that began a render fence in BeginDestroy become ready for FinishDestroy once the
	// commands before it have run: the collector waits for them with a flush, not with time.
	[[maybe_unused]] const bool bGarbageCollectorWaitsForRenderCommands = []()
	{
		SetPendingFinishDestroyWait([]() { FlushRenderingCommands(); });
		return true;
	}();

	// The rendering thread runs render commands, not a task queue: its tasks join the commands, and
	// wait their turn even when sent from that thread, since a task always runs later.
	[[maybe_unused]] const bool bRenderingThreadRunsTasks = []()
	{
		FTaskGraphInterface::Get().SetTaskForwarder(ENamedThreads::ActualRenderingThread,
		                                            [](TUniqueFunction<void()> Task)
		                                            {
			                                            FRenderingThreadRunner::Get().EnqueueBehind(
			                                                TEXT("AsyncTask"),
			                                                [Task = MoveTemp(Task)](FRHICommandListImmediate&) mutable { Task(); });
		                                            });
		return true;
	}();
}

void StartRenderingThread()
{
	checkf(IsInGameThread(), TEXT("StartRenderingThread: the game thread starts the rendering thread"));
	FRenderingThreadRunner::Get().Start();
}

void StopRenderingThread()
{
	checkf(IsInGameThread(), TEXT("StopRenderingThread: the game thread stops the rendering thread"));
	FRenderingThreadRunner::Get().Stop();
}

bool IsRenderingThreadRunning()
{
	return FRenderingThreadRunner::Get().IsRunning();
}

void FlushRenderingCommands()
{
	FRenderingThreadRunner::Get().WaitForEnqueued();
}

void EnqueueRenderCommand(FName Name, FRenderCommandFunction Command)
{
	checkf(Command, TEXT("ENQUEUE_RENDER_COMMAND(%s): the command has no function"), *Name.ToString());
	FRenderingThreadRunner::Get().Enqueue(Name, MoveTemp(Command));
}

int32 GetNumRenderCommandsRun(FName Name)
{
	return FRenderingThreadRunner::Get().GetNumRun(Name);
}
