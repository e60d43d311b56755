/*
 * Checks where and when tasks handed to AsyncTask run. Worker tasks run on their own, and the
 * tests wait for them through a promise; game-thread tasks only queue up until the test, which is
 * itself the game thread, drains them with ProcessThreadUntilIdle. The task graph is shared by the
 * whole process, so a queued task left behind by one test would show up in the next one's counts.
 */
#include "CoreMinimal.h"
#include "Async/Async.h"
#include "Async/TaskGraphInterfaces.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace
{
	// What a task saw of its own thread. The defaults are the game thread's answers, so a value
	// that was never filled in fails the worker tests.
	struct FThreadSeen
	{
		bool bInGameThread = true;
		ENamedThreads::Type KnownThread = ENamedThreads::GameThread;
	};

	// Posts a task of the given kind and blocks until it has reported its thread. Only for kinds
	// that run on workers: a game-thread task would wait for a drain that this blocked thread
	// can't perform.
	FThreadSeen RunOnWorker(ENamedThreads::Type Kind)
	{
		std::promise<FThreadSeen> Seen;
		std::future<FThreadSeen> Result = Seen.get_future();
		AsyncTask(Kind, [&Seen]() { Seen.set_value({IsInGameThread(), FTaskGraphInterface::Get().GetCurrentThreadIfKnown()}); });
		return Result.get();
	}

	struct FWorkerKindCase
	{
		const char* Name;
		ENamedThreads::Type Kind;
	};

	class AsyncTaskWorkerKinds : public testing::TestWithParam<FWorkerKindCase>
	{
	};
}

TEST_P(AsyncTaskWorkerKinds, RunOnAWorkerThreadNotTheGameThread)
{
	const FThreadSeen Seen = RunOnWorker(GetParam().Kind);
	EXPECT_FALSE(Seen.bInGameThread);
	// Whatever priority was asked for, a worker reports the plain AnyThread value.
	EXPECT_EQ(Seen.KnownThread, ENamedThreads::AnyThread);
}

// The last argument turns each case's Name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EngineWorkerKinds, AsyncTaskWorkerKinds,
                         testing::Values(FWorkerKindCase{"AnyThread", ENamedThreads::AnyThread},
                                         FWorkerKindCase{"BackgroundNormal", ENamedThreads::AnyBackgroundThreadNormalTask},
                                         FWorkerKindCase{"BackgroundHigh", ENamedThreads::AnyBackgroundHiPriTask},
                                         FWorkerKindCase{"NormalNormal", ENamedThreads::AnyNormalThreadNormalTask}),
                         [](const testing::TestParamInfo<FWorkerKindCase>& Info) { return std::string(Info.param.Name); });

TEST(EngineAsyncTaskGameThread, MainThreadIsTheGameThread)
{
	EXPECT_TRUE(IsInGameThread());
	EXPECT_EQ(FTaskGraphInterface::Get().GetCurrentThreadIfKnown(), ENamedThreads::GameThread);
	EXPECT_EQ(FTaskGraphInterface::Get().GetCurrentThreadIfKnown(true), ENamedThreads::GameThread_Local);
}

TEST(EngineAsyncTaskGameThread, DrainRunsQueuedTasksInOrderAndLeavesTasksQueuedMeanwhileForTheNext)
{
	FTaskGraphInterface& TaskGraph = FTaskGraphInterface::Get();
	// Empties the queue first, since the counts below are exact.
	TaskGraph.ProcessThreadUntilIdle(ENamedThreads::GameThread);
	TArray<int32> Order;
	bool bSawDraining = false;
	AsyncTask(ENamedThreads::GameThread,
	          [&]()
	          {
		          Order.Add(1);
		          bSawDraining = TaskGraph.IsThreadProcessingTasks(ENamedThreads::GameThread);
		          // Posted while the drain is running, so it must land in the next one: this drain
		          // gives {1, 2} and the following one adds 3.
		          AsyncTask(ENamedThreads::GameThread, [&Order]() { Order.Add(3); });
	          });
	AsyncTask(ENamedThreads::GameThread, [&Order]() { Order.Add(2); });
	// Posting from the game thread to itself still queues; neither task has run yet.
	EXPECT_EQ(TaskGraph.GetNumQueuedTasks(ENamedThreads::GameThread), 2);

	TaskGraph.ProcessThreadUntilIdle(ENamedThreads::GameThread);
	EXPECT_EQ(Order, (TArray<int32>{1, 2}));
	EXPECT_TRUE(bSawDraining);
	EXPECT_FALSE(TaskGraph.IsThreadProcessingTasks(ENamedThreads::GameThread));
	EXPECT_EQ(TaskGraph.GetNumQueuedTasks(ENamedThreads::GameThread), 1);

	TaskGraph.ProcessThreadUntilIdle(ENamedThreads::GameThread);
	EXPECT_EQ(Order, (TArray<int32>{1, 2, 3}));
}

// Callers pass the engine's encodings as numbers too: 0x8FF is any thread, background priority,
// normal task priority; 1 is the game thread.
TEST(EngineAsyncTaskGameThread, HopsFromTheGameThreadToABackgroundWorkerAndBack)
{
	EXPECT_EQ(int32(ENamedThreads::AnyBackgroundThreadNormalTask), 0x8FF);
	EXPECT_EQ(int32(ENamedThreads::GameThread), 1);
	std::promise<void> Posted;
	bool bWorkerWasOffGameThread = false;
	bool bBackOnGameThread = false;
	AsyncTask(ENamedThreads::Type(0x8FF),
	          [&]()
	          {
		          bWorkerWasOffGameThread = !IsInGameThread();
		          AsyncTask(ENamedThreads::Type(1), [&bBackOnGameThread]() { bBackOnGameThread = IsInGameThread(); });
		          // Signalled last, so when the wait below returns, the flag is written and the
		          // task for the way back is already queued.
		          Posted.set_value();
	          });
	Posted.get_future().wait();
	EXPECT_TRUE(bWorkerWasOffGameThread);
	// The way back waits for the game thread's next drain.
	EXPECT_FALSE(bBackOnGameThread);

	FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
	EXPECT_TRUE(bBackOnGameThread);
}

TEST(EngineAsyncTaskGameThread, TasksPostedFromManyWorkersAllArriveOnce)
{
	// Ran can be a plain integer because only game-thread tasks touch it, while Posted is raised
	// by several workers at once and must be atomic.
	constexpr int32 NumTasks = 200;
	std::atomic<int32> Posted{0};
	std::promise<void> AllPosted;
	int32 Ran = 0;
	for (int32 Index = 0; Index < NumTasks; ++Index)
	{
		AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask,
		          [&]()
		          {
			          AsyncTask(ENamedThreads::GameThread, [&Ran]() { ++Ran; });
			          // The increment yields a different number to each worker, so exactly one
			          // sees 200 and the promise is set once; a second set_value would throw.
			          // Counting after posting means that all 200 tasks are queued by then.
			          if (++Posted == NumTasks)
			          {
				          AllPosted.set_value();
			          }
		          });
	}
	AllPosted.get_future().wait();

	FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
	EXPECT_EQ(Ran, NumTasks);
}

TEST(EngineAsyncTaskShutdown, FinishesQueuedWorkerTasksThenStartsAgainOnDemand)
{
	std::atomic<int32> Ran{0};
	for (int32 Index = 0; Index < 50; ++Index)
	{
		AsyncTask(ENamedThreads::AnyThread, [&Ran]() { ++Ran; });
	}
	// Nothing waits for the 50 tasks beforehand, so the count holds only if Shutdown finishes the
	// queue before it returns.
	FTaskGraphInterface::Shutdown();
	EXPECT_EQ(Ran.load(), 50);

	const FThreadSeen Seen = RunOnWorker(ENamedThreads::AnyThread);
	EXPECT_FALSE(Seen.bInGameThread);
}

// Nothing drains these threads in a program without the rendering thread's module: a task sent to
// one must stop the program, not wait forever unseen.
TEST(EngineAsyncTaskDeathTest, ATaskForANamedThreadThatNothingRunsIsFatal)
{
	// This style runs the test program afresh for the child process instead of continuing from a
	// bare fork, which matters once worker threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	for (const ENamedThreads::Type Thread :
	     {ENamedThreads::RHIThread, ENamedThreads::ActualRenderingThread, ENamedThreads::ActualRenderingThread_Local})
	{
		EXPECT_DEATH(AsyncTask(Thread, []() {}), "nothing runs tasks for named thread") << "thread " << int32(Thread);
	}
}
