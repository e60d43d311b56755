/*
 * Checks how render commands and tasks sent to the rendering thread are ordered, counted and run,
 * and how that thread stops, restarts and is flushed. The tests enqueue lambdas that append to
 * local arrays or set local flags, wait for them, then compare what was recorded. Those locals are
 * mostly captured by reference, so a flush, a stop or a promise has to be waited on before they
 * are read or go out of scope. The run counters belong to the whole program, which is why tests
 * compare them with a value taken beforehand. The last test needs a child process, because a flush
 * from the rendering thread ends the program.
 */
#include "CoreMinimal.h"
#include "Async/Async.h"
#include "RenderingThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace
{
	// One executed command: which producer enqueued it and its place in that producer's own
	// sequence.
	struct FProducerStep
	{
		int32 Producer;
		int32 Step;
	};
}

TEST(RenderingThread, CommandsRunOnTheRenderingThreadInEnqueueOrderAndAreCounted)
{
	constexpr int32 NumCommands = 100;
	const int32 Before = GetNumRenderCommandsRun(TEXT("OrderProbe"));
	// A plain array is enough here: commands append to it one after another on the rendering
	// thread, and the game thread reads it only after the flush.
	TArray<int32> Order;
	std::atomic<int32> NumOffThread{0};
	for (int32 Index = 0; Index < NumCommands; ++Index)
	{
		ENQUEUE_RENDER_COMMAND(OrderProbe)
		(
		    [&Order, &NumOffThread, Index](FRHICommandListImmediate&)
		    {
			    // Both conditions must hold, so a command that runs inline on the game thread is
			    // counted as a failure too.
			    NumOffThread += (!IsInRenderingThread() || IsInGameThread()) ? 1 : 0;
			    Order.Add(Index);
		    });
	}
	FlushRenderingCommands();

	// The size is asserted first, because the loop below would otherwise index past the end of a
	// short array.
	ASSERT_EQ(Order.Num(), NumCommands);
	for (int32 Index = 0; Index < NumCommands; ++Index)
	{
		EXPECT_EQ(Order[Index], Index);
	}
	EXPECT_EQ(NumOffThread.load(), 0);
	EXPECT_EQ(GetNumRenderCommandsRun(TEXT("OrderProbe")), Before + NumCommands);
	EXPECT_EQ(GetNumRenderCommandsRun(TEXT("NeverEnqueued")), 0);
	EXPECT_FALSE(IsInRenderingThread());
}

// Commands from several threads run one at a time, each thread's in the order it enqueued them.
TEST(RenderingThread, CommandsFromManyThreadsNeverOverlapAndKeepEachThreadsOrder)
{
	constexpr int32 NumProducers = 4;
	constexpr int32 NumSteps = 200;
	// Ran has no lock of its own. It relies on the very rule under test, that commands from
	// different threads do not overlap.
	TArray<FProducerStep> Ran;
	std::atomic<int32> Running{0};
	std::atomic<int32> NumOverlaps{0};
	std::atomic<int32> NumDone{0};
	std::promise<void> AllEnqueued;
	for (int32 Producer = 0; Producer < NumProducers; ++Producer)
	{
		AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask,
		          [&, Producer]()
		          {
			          for (int32 Step = 0; Step < NumSteps; ++Step)
			          {
				          ENQUEUE_RENDER_COMMAND(ProducerProbe)
				          (
				              [&, Producer, Step](FRHICommandListImmediate&)
				              {
					              // fetch_add returns the value from before the addition, so
					              // anything but 0 means another command is between its own add
					              // and subtract.
					              NumOverlaps += Running.fetch_add(1) != 0 ? 1 : 0;
					              Ran.Add({Producer, Step});
					              Running.fetch_sub(1);
				              });
			          }
			          // The increment is atomic and yields the new value, so exactly one producer
			          // sees 4 and sets the promise; setting it twice would throw.
			          if (++NumDone == NumProducers)
			          {
				          AllEnqueued.set_value();
			          }
		          });
	}
	// The flush must come after this wait, since it can only account for commands already
	// enqueued, and the producers may still be adding theirs.
	AllEnqueued.get_future().wait();
	FlushRenderingCommands();

	EXPECT_EQ(NumOverlaps.load(), 0);
	ASSERT_EQ(Ran.Num(), NumProducers * NumSteps);
	// Holds the step expected next from each producer. Entries such as (0,0), (1,0), (0,1) pass,
	// because the interleaving of producers is free; (0,1) before (0,0) fails.
	int32 NextStep[NumProducers] = {};
	for (const FProducerStep& Entry : Ran)
	{
		EXPECT_EQ(Entry.Step, NextStep[Entry.Producer]) << "producer " << Entry.Producer;
		NextStep[Entry.Producer] = Entry.Step + 1;
	}
}

// The rendering thread cannot wait for itself, so its own commands run where they are enqueued.
TEST(RenderingThread, ACommandEnqueuedOnTheRenderingThreadRunsAtOnce)
{
	const int32 InnerBefore = GetNumRenderCommandsRun(TEXT("Inner"));
	TArray<FString> Order;
	ENQUEUE_RENDER_COMMAND(Outer)
	(
	    [&Order](FRHICommandListImmediate&)
	    {
		    Order.Add(TEXT("outer begins"));
		    ENQUEUE_RENDER_COMMAND(Inner)([&Order](FRHICommandListImmediate&) { Order.Add(TEXT("inner")); });
		    Order.Add(TEXT("outer ends"));
	    });
	// Enqueued from the game thread, so it may be queued while Outer still runs, yet it must not
	// come between Outer's two entries.
	ENQUEUE_RENDER_COMMAND(After)([&Order](FRHICommandListImmediate&) { Order.Add(TEXT("after")); });
	FlushRenderingCommands();
	EXPECT_EQ(Order, (TArray<FString>{TEXT("outer begins"), TEXT("inner"), TEXT("outer ends"), TEXT("after")}));
	EXPECT_EQ(GetNumRenderCommandsRun(TEXT("Inner")), InnerBefore + 1);
}

TEST(RenderingThread, StopRunsWhatIsQueuedAndTheNextCommandStartsTheThreadAgain)
{
	StartRenderingThread();
	EXPECT_TRUE(IsRenderingThreadRunning());
	std::promise<void> Release;
	// A shared future can be copied, so the Blocked command carries its own handle to the release
	// signal.
	std::shared_future<void> Released = Release.get_future().share();
	bool bRanBeforeStop = false;
	// Holds the rendering thread, so that Queued is still waiting behind it when the promise is
	// released.
	ENQUEUE_RENDER_COMMAND(Blocked)([Released](FRHICommandListImmediate&) { Released.wait(); });
	ENQUEUE_RENDER_COMMAND(Queued)([&bRanBeforeStop](FRHICommandListImmediate&) { bRanBeforeStop = true; });
	// The release must precede the stop: the stop runs what is queued, and Blocked would otherwise
	// wait for a signal that this thread could no longer send.
	Release.set_value();
	StopRenderingThread();
	EXPECT_TRUE(bRanBeforeStop);
	EXPECT_FALSE(IsRenderingThreadRunning());

	std::atomic<bool> bOnRenderingThread{false};
	// No explicit start is made here; enqueuing or flushing has to bring the thread back.
	ENQUEUE_RENDER_COMMAND(AfterStop)([&bOnRenderingThread](FRHICommandListImmediate&) { bOnRenderingThread = IsInRenderingThread(); });
	FlushRenderingCommands();
	EXPECT_TRUE(IsRenderingThreadRunning());
	EXPECT_TRUE(bOnRenderingThread.load());
}

// Earlier tests leave the thread running or not: each state is set here before it is checked.
TEST(RenderingThread, FlushWithNothingEnqueuedReturnsAndLeavesTheThreadAsItWas)
{
	for (const bool bRunning : {false, true})
	{
		bRunning ? StartRenderingThread() : StopRenderingThread();
		FlushRenderingCommands();
		EXPECT_EQ(IsRenderingThreadRunning(), bRunning);
	}
}

TEST(RenderingThread, AsyncTaskForTheRenderingThreadRunsThereBetweenTheCommandsAroundIt)
{
	// Both names for the rendering thread must give the same order, so the whole sequence is
	// repeated with fresh records.
	for (const ENamedThreads::Type Thread : {ENamedThreads::ActualRenderingThread, ENamedThreads::ActualRenderingThread_Local})
	{
		TArray<FString> Order;
		bool bTaskOnRenderingThread = false;
		ENQUEUE_RENDER_COMMAND(BeforeTask)([&Order](FRHICommandListImmediate&) { Order.Add(TEXT("before")); });
		AsyncTask(Thread,
		          [&]()
		          {
			          bTaskOnRenderingThread = IsInRenderingThread();
			          Order.Add(TEXT("task"));
		          });
		ENQUEUE_RENDER_COMMAND(AfterTask)([&Order](FRHICommandListImmediate&) { Order.Add(TEXT("after")); });
		FlushRenderingCommands();
		EXPECT_EQ(Order, (TArray<FString>{TEXT("before"), TEXT("task"), TEXT("after")})) << "thread " << int32(Thread);
		EXPECT_TRUE(bTaskOnRenderingThread) << "thread " << int32(Thread);
	}
}

// Unlike a render command, a task sent from the rendering thread to itself waits its turn.
TEST(RenderingThread, AsyncTaskFromTheRenderingThreadRunsAfterTheCommandThatSentIt)
{
	TArray<FString> Order;
	// The test waits for the task itself rather than flushing, because the task is sent only once
	// the command runs and might be queued behind a flush.
	std::promise<void> TaskRan;
	ENQUEUE_RENDER_COMMAND(SendsTask)
	(
	    [&](FRHICommandListImmediate&)
	    {
		    AsyncTask(ENamedThreads::ActualRenderingThread,
		              [&]()
		              {
			              Order.Add(TEXT("task"));
			              TaskRan.set_value();
		              });
		    Order.Add(TEXT("command ends"));
	    });
	TaskRan.get_future().wait();
	EXPECT_EQ(Order, (TArray<FString>{TEXT("command ends"), TEXT("task")}));
}

TEST(RenderingThread, AsyncTaskHopsFromAWorkerToTheRenderingThread)
{
	// The promise carries the answer across two hops, worker then rendering thread, and get()
	// keeps this frame alive until the second hop has set it.
	std::promise<bool> OnRenderingThread;
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask,
	          [&OnRenderingThread]() {
		          AsyncTask(ENamedThreads::ActualRenderingThread,
		                    [&OnRenderingThread]() { OnRenderingThread.set_value(IsInRenderingThread()); });
	          });
	EXPECT_TRUE(OnRenderingThread.get_future().get());
}

TEST(RenderingThreadDeathTest, FlushingFromTheRenderingThreadIsFatal)
{
	// This style runs the test program anew for the child instead of just forking, which matters
	// because a fork copies only the calling thread.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The block runs in the child process. Its outer flush keeps the child waiting until SelfFlush
	// has run, and the text is matched against what the child writes to stderr.
	EXPECT_DEATH(
	    {
		    ENQUEUE_RENDER_COMMAND(SelfFlush)([](FRHICommandListImmediate&) { FlushRenderingCommands(); });
		    FlushRenderingCommands();
	    },
	    "called on the rendering thread");
}
