/*
 * Hands a move-only task to the task graph for the named thread.
 */
#include "Async/Async.h"

void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
	FTaskGraphInterface::Get().QueueTask(MoveTemp(Function), Thread);
}
