/*
 * Checks when a render command fence counts as passed, using commands that block the rendering
 * thread until the test lets them go. This makes the order certain: a fence can be observed
 * before, between and after the commands around it without relying on timing.
 */
#include "CoreMinimal.h"
#include "RenderCommandFence.h"
#include "RenderingThread.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
	// A render command that holds the rendering thread until Release.
	class FBlockingCommand
	{
	public:
		FBlockingCommand()
		{
			// A shared future can be copied into the command, which then needs no pointer back to
			// this object.
			std::shared_future<void> Released = Release.get_future().share();
			ENQUEUE_RENDER_COMMAND(FenceTestBlock)([Released](FRHICommandListImmediate&) { Released.wait(); });
		}

		// May be called once only, as a promise throws when set again.
		void Unblock() { Release.set_value(); }

	private:
		std::promise<void> Release;
	};
}

TEST(RenderCommandFence, AFenceNeverBegunOrBegunWithNothingPendingIsComplete)
{
	FRenderCommandFence Fence;
	EXPECT_TRUE(Fence.IsFenceComplete());
	Fence.BeginFence();
	EXPECT_TRUE(Fence.IsFenceComplete());
	Fence.Wait();
}

TEST(RenderCommandFence, CompletesOnceTheCommandsBeforeItHaveRunAndNotAfterThoseEnqueuedLater)
{
	FBlockingCommand First;
	FRenderCommandFence AfterFirst;
	AfterFirst.BeginFence();
	FBlockingCommand Second;
	FRenderCommandFence AfterSecond;
	AfterSecond.BeginFence();
	// The queue now holds First, its fence, Second and its fence, and the thread is stuck in
	// First.
	EXPECT_FALSE(AfterFirst.IsFenceComplete());

	First.Unblock();
	AfterFirst.Wait();
	EXPECT_TRUE(AfterFirst.IsFenceComplete());
	// Second still holds the thread: the later fence has not passed.
	EXPECT_FALSE(AfterSecond.IsFenceComplete());

	Second.Unblock();
	AfterSecond.Wait();
	EXPECT_TRUE(AfterSecond.IsFenceComplete());
}

TEST(RenderCommandFenceDeathTest, WaitingOnTheRenderingThreadIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
	    {
		    ENQUEUE_RENDER_COMMAND(SelfWait)
		    (
		        [](FRHICommandListImmediate&)
		        {
			        // This fence could pass only after the running command returns, so waiting for
			        // it here would never end.
			        FRenderCommandFence Fence;
			        Fence.BeginFence();
			        Fence.Wait();
		        });
		    FlushRenderingCommands();
	    },
	    "waited on from the rendering thread");
}
