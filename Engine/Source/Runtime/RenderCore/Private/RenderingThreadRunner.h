#pragma once

#include "CoreMinimal.h"
#include "RenderCommandQueue.h"

#include <atomic>
#include <mutex>
#include <thread>

// The one rendering thread of the process: its queue, its thread and the count of commands run
// under each name. Start and Stop are serialised; enqueuing starts a stopped thread.
class FRenderingThreadRunner
{
public:
	static FRenderingThreadRunner& Get();

	FRenderingThreadRunner() = default;
	~FRenderingThreadRunner();
	FRenderingThreadRunner(const FRenderingThreadRunner&) = delete;
	FRenderingThreadRunner& operator=(const FRenderingThreadRunner&) = delete;

	void Start();
	void Stop();
	bool IsRunning() const;
	bool IsCurrentThread() const;

	void Enqueue(FName Name, FRenderCommandFunction Function);
	// Queues behind every command enqueued so far, also when called on the rendering thread.
	void EnqueueBehind(FName Name, FRenderCommandFunction Function);
	// Blocks until every command enqueued so far has run.
	void WaitForEnqueued();
	uint64 GetLastTicket() const;
	bool HasRun(uint64 Ticket) const;
	void WaitUntilRun(uint64 Ticket);
	int32 GetNumRun(FName Name) const;

private:
	void ThreadMain();
	void Run(FRenderCommand& Command);
	void Count(FName Name);

	std::mutex StartMutex;
	std::thread Thread;
	std::atomic<bool> bRunning{false};
	FRenderCommandQueue Queue;
	mutable std::mutex CountsMutex;
	TMap<FName, int32> NumRunByName;
};
