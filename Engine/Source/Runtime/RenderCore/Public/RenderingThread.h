#pragma once

#include "CoreMinimal.h"
#include "Async/TaskGraphInterfaces.h"
#include "RHICommandList.h"
#include "Templates/Function.h"

// The rendering thread: one thread that runs render commands one at a time, in the order they were
// enqueued, each on the immediate command list. It needs no graphics device: without one the
// commands still run.
//
// Thread contract of the render-command queue:
// - Who may push: any thread. A command enqueued from the rendering thread itself runs at once,
//   inside the call, so it still follows everything that thread has run before.
// - Who drains: the rendering thread alone, in enqueue order. Commands from several threads run
//   in the order their enqueue calls reached the queue.
// - What blocks: enqueuing never waits for a running command. FlushRenderingCommands and
//   FRenderCommandFence::Wait block their caller until the commands enqueued before them have
//   run; the rendering thread must never call them, since it would wait for itself.
//
// IsInRenderingThread and IsInGameThread (Async/TaskGraphInterfaces.h) tell the threads apart.
//
// The engine starts the thread at boot and stops it at exit; a program that enqueues without
// starting it (a test) gets it started by the first command.

using FRenderCommandFunction = TUniqueFunction<void(FRHICommandListImmediate&)>;

// Game thread. Starting a running thread does nothing.
RENDERCORE_API void StartRenderingThread();

// Game thread. Runs every command enqueued so far, then joins the thread.
RENDERCORE_API void StopRenderingThread();

RENDERCORE_API bool IsRenderingThreadRunning();

// Blocks until every render command enqueued before the call has run. Any thread but the
// rendering thread.
RENDERCORE_API void FlushRenderingCommands();

// Queues Command under Name. What ENQUEUE_RENDER_COMMAND calls.
RENDERCORE_API void EnqueueRenderCommand(FName Name, FRenderCommandFunction Command);

// How many commands of this name have finished running, counted since the process started.
RENDERCORE_API int32 GetNumRenderCommandsRun(FName Name);

// The object ENQUEUE_RENDER_COMMAND(Name) makes: calling it with the command's lambda enqueues it.
class FRenderCommandEnqueuer
{
public:
	explicit FRenderCommandEnqueuer(const TCHAR* InName) : Name(InName) {}

	template <typename LambdaType>
	void operator()(LambdaType&& Lambda) const
	{
		EnqueueRenderCommand(Name, FRenderCommandFunction(Forward<LambdaType>(Lambda)));
	}

private:
	FName Name;
};

#define ENQUEUE_RENDER_COMMAND(Type) FRenderCommandEnqueuer(TEXT(#Type))
