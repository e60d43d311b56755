#include "RenderCommandQueue.h"

uint64 FRenderCommandQueue::Push(FRenderCommand&& Command)
{
	uint64 Ticket = 0;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (bClosed)
		{
			return 0;
		}
		Waiting.Add(MoveTemp(Command));
		Ticket = ++LastTicket;
	}
	CommandsWaiting.notify_one();
	return Ticket;
}

uint64 FRenderCommandQueue::GetLastTicket() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return LastTicket;
}

bool FRenderCommandQueue::HasRun(uint64 Ticket) const
{
	return NumRun.load() >= Ticket;
}

void FRenderCommandQueue::WaitUntilRun(uint64 Ticket)
{
	std::unique_lock<std::mutex> Lock(Mutex);
	++NumWaitingForRun;
	CommandRun.wait(Lock, [this, Ticket]() { return NumRun.load() >= Ticket; });
	--NumWaitingForRun;
}

bool FRenderCommandQueue::WaitForCommands(TArray<FRenderCommand>& OutCommands)
{
	std::unique_lock<std::mutex> Lock(Mutex);
	CommandsWaiting.wait(Lock, [this]() { return bStopRequested || Waiting.Num() > 0; });
	if (Waiting.Num() == 0)
	{
		bClosed = true;
		bStopRequested = false;
		return false;
	}
	OutCommands = MoveTemp(Waiting);
	Waiting.Reset();
	return true;
}

void FRenderCommandQueue::MarkRun()
{
	NumRun.fetch_add(1);
	// A waiter counts itself under the lock before it tests NumRun; taking the lock here means it
	// is either still before that test or already asleep, so the wake-up cannot be lost.
	if (NumWaitingForRun.load() > 0)
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
		}
		CommandRun.notify_all();
	}
}

void FRenderCommandQueue::RequestStop()
{
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bStopRequested = true;
	}
	CommandsWaiting.notify_one();
}

void FRenderCommandQueue::Reopen()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	bClosed = false;
}
