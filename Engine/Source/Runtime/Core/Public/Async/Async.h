#pragma once

#include "CoreTypes.h"
#include "Async/TaskGraphInterfaces.h"
#include "Templates/Function.h"

// Runs Function once, later, on a thread of the given kind. ENamedThreads::GameThread tasks wait in
// the game-thread queue, which the world drains at the start of each tick (see
// FTaskGraphInterface::ProcessThreadUntilIdle); every AnyThread kind runs on a worker thread.
// Callable from any thread.
CORE_API void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);
