#include "RenderingThreadRunner.h"

#include "Async/TaskGraphInterfaces.h"
#include "RHICommandList.h"

FRenderingThreadRunner& FRenderingThreadRunner::Get()
{
	// What the thread uses comes first, so that it outlives the runner, whose destructor may still
	// run commands and end the thread.
	FTaskGraphInterface::Get();
	FRHICommandListImmediate::Get();
	static FRenderingThreadRunner Runner;
	return Runner;
}

FRenderingThreadRunner::~FRenderingThreadRunner()
{
	// A program that never stopped the thread still gets its commands run and the thread joined.
	Stop();
}

void FRenderingThreadRunner::Start()
{
	std::lock_guard<std::mutex> Lock(StartMutex);
	if (bRunning.load())
	{
		return;
	}
	Queue.Reopen();
	Thread = std::thread([this]() { ThreadMain(); });
	bRunning.store(true);
}

void FRenderingThreadRunner::Stop()
{
	std::lock_guard<std::mutex> Lock(StartMutex);
	if (!bRunning.load())
	{
		return;
	}
	checkf(!IsCurrentThread(), TEXT("StopRenderingThread: the rendering thread cannot stop itself"));
	Queue.RequestStop();
	Thread.join();
	bRunning.store(false);
}

bool FRenderingThreadRunner::IsRunning() const
{
	return bRunning.load();
}

bool FRenderingThreadRunner::IsCurrentThread() const
{
	return IsInRenderingThread();
}

void FRenderingThreadRunner::Enqueue(FName Name, FRenderCommandFunction Function)
{
	if (IsCurrentThread())
	{
		FRenderCommand Command{Name, MoveTemp(Function)};
		Run(Command);
		return;
	}
	EnqueueBehind(Name, MoveTemp(Function));
}

void FRenderingThreadRunner::EnqueueBehind(FName Name, FRenderCommandFunction Function)
{
	FRenderCommand Command{Name, MoveTemp(Function)};
	// A closed queue refuses the command without taking it; start a thread and offer it again. The
	// queue stays open while the rendering thread runs, so that thread never gets here.
	while (Queue.Push(MoveTemp(Command)) == 0)
	{
		Start();
	}
}

void FRenderingThreadRunner::WaitForEnqueued()
{
	checkf(!IsCurrentThread(), TEXT("FlushRenderingCommands: called on the rendering thread, which would wait for itself"));
	WaitUntilRun(Queue.GetLastTicket());
}

uint64 FRenderingThreadRunner::GetLastTicket() const
{
	return Queue.GetLastTicket();
}

bool FRenderingThreadRunner::HasRun(uint64 Ticket) const
{
	return Queue.HasRun(Ticket);
}

void FRenderingThreadRunner::WaitUntilRun(uint64 Ticket)
{
	checkf(!IsCurrentThread(), TEXT("A render command fence was waited on from the rendering thread, which would wait for itself"));
	Queue.WaitUntilRun(Ticket);
}

int32 FRenderingThreadRunner::GetNumRun(FName Name) const
{
	std::lock_guard<std::mutex> Lock(CountsMutex);
	const int32* Found = NumRunByName.Find(Name);
	return Found ? *Found : 0;
}

void FRenderingThreadRunner::ThreadMain()
{
	FTaskGraphInterface::Get().AttachToThread(ENamedThreads::ActualRenderingThread);
	TArray<FRenderCommand> Commands;
	while (Queue.WaitForCommands(Commands))
	{
		for (FRenderCommand& Command : Commands)
		{
			Run(Command);
			Queue.MarkRun();
		}
		Commands.Reset();
	}
	FTaskGraphInterface::Get().DetachFromThread(ENamedThreads::ActualRenderingThread);
}

void FRenderingThreadRunner::Run(FRenderCommand& Command)
{
	Command.Function(FRHICommandListImmediate::Get());
	// What the command captured goes before anyone can learn that it has run: a fence waiter may
	// free what those captures point to.
	Command.Function = FRenderCommandFunction();
	Count(Command.Name);
}

void FRenderingThreadRunner::Count(FName Name)
{
	std::lock_guard<std::mutex> Lock(CountsMutex);
	++NumRunByName.FindOrAdd(Name);
}
