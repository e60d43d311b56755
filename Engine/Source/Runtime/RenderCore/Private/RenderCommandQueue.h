#pragma once

#include "CoreMinimal.h"
#include "RenderingThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

struct FRenderCommand
{
	FName Name;
	FRenderCommandFunction Function;
};

// The commands waiting for the rendering thread, and how far it has got.
// Thread contract: any thread may Push while the queue is open; only the rendering thread calls
// WaitForCommands and MarkRun, and it closes the queue when it leaves. Every pushed command gets a
// ticket, its place in the stream (1, 2, ...); WaitUntilRun blocks its caller, never the rendering
// thread, until the command holding a ticket has run. Push never waits for a running command: the
// rendering thread takes the waiting commands out under the lock and runs them outside it.
class FRenderCommandQueue
{
public:
	// The command's ticket, or 0 when the queue is closed: the command is then left with the caller.
	uint64 Push(FRenderCommand&& Command);

	// The ticket of the last command pushed; 0 before the first.
	uint64 GetLastTicket() const;
	bool HasRun(uint64 Ticket) const;
	void WaitUntilRun(uint64 Ticket);

	// Rendering thread: blocks until commands wait or a stop was asked for. False once stopping
	// with nothing left, and the queue is then closed.
	bool WaitForCommands(TArray<FRenderCommand>& OutCommands);
	// Rendering thread, after each command: one more command of the stream has run.
	void MarkRun();

	void RequestStop();
	// Opens a closed queue for a new rendering thread.
	void Reopen();

private:
	mutable std::mutex Mutex;
	std::condition_variable CommandsWaiting;
	std::condition_variable CommandRun;
	TArray<FRenderCommand> Waiting;
	uint64 LastTicket = 0;
	std::atomic<uint64> NumRun{0};
	std::atomic<int32> NumWaitingForRun{0};
	bool bStopRequested = false;
	// Closed until a rendering thread opens it.
	bool bClosed = true;
};
