/*
 * Posts a task to the game thread from a background thread and checks that it waits for the next
 * world tick, then runs on the game thread.
 */
#include "RecordingWorldFixture.h"

#include "Async/Async.h"

#include <future>

using EngineWorldGameThreadTasks = FRecordingWorldFixture;

TEST_F(EngineWorldGameThreadTasks, TaskPostedByAWorkerRunsOnTheGameThreadAtTheNextWorldTick)
{
	// Tasks left in the queue would upset the count of 1 checked below.
	FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
	bool bRan = false;
	bool bRanOnGameThread = false;
	double TimeWhenRun = -1.0;
	std::promise<void> Posted;
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask,
	          [&]()
	          {
		          AsyncTask(ENamedThreads::GameThread,
		                    [&]()
		                    {
			                    bRan = true;
			                    bRanOnGameThread = IsInGameThread();
			                    TimeWhenRun = World->GetTimeSeconds();
		                    });
		          Posted.set_value();
	          });
	// Waiting here guarantees the inner task is queued before the test checks that it has not run.
	Posted.get_future().wait();
	EXPECT_FALSE(bRan);
	EXPECT_EQ(FTaskGraphInterface::Get().GetNumQueuedTasks(ENamedThreads::GameThread), 1);

	TickFrames(1);

	EXPECT_TRUE(bRan);
	EXPECT_TRUE(bRanOnGameThread);
	// The queue is drained after the clock advanced, before anything else of the frame.
	EXPECT_NEAR(TimeWhenRun, FrameDelta, 1e-7);
}
