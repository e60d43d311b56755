#pragma once

#include "CoreTypes.h"
#include "Async/TaskGraphInterfaces.h"
#include "Templates/Function.h"

// Runs Function once, later, on a thread of the given kind. ENamedThreads::GameThread tasks wait in
// the game-thread queue, which the world drains at the start of each tick (see
// FTaskGraphInterface::ProcessThreadUntilIdle); ENamedThreads::ActualRenderingThread tasks run as
// render commands, behind those enqueued before them, also when sent from the rendering thread
// (RenderingThread.h); every AnyThread kind runs on a worker thread. A named thread that nothing
// runs tasks for is a fatal error. Callable from any thread.
CORE_API void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);
