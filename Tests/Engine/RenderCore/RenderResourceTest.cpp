/*
 * Checks that render resources are initialised and released once, on the rendering thread, and
 * that misuse ends the program. The recording resource counts its calls there, and the tests read
 * the counts after a flush.
 */
#include "CoreMinimal.h"
#include "RenderResource.h"
#include "RenderingThread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
	class FRecordingResource : public FRenderResource
	{
	public:
		void InitRHI(FRHICommandListImmediate&) override
		{
			++NumInits;
			bInitOnRenderingThread = IsInRenderingThread();
		}

		void ReleaseRHI() override { ++NumReleases; }

		// Atomic because the rendering thread writes these while the test's thread reads them.
		std::atomic<int32> NumInits{0};
		std::atomic<int32> NumReleases{0};
		std::atomic<bool> bInitOnRenderingThread{false};
	};
}

TEST(RenderResource, BeginInitAndBeginReleaseRunTheirRHIWorkOnceOnTheRenderingThread)
{
	FRecordingResource Resource;
	BeginInitResource(&Resource);
	// The repeated request must find the resource initialised and do nothing.
	BeginInitResource(&Resource);
	FlushRenderingCommands();
	EXPECT_TRUE(Resource.IsInitialized());
	EXPECT_EQ(Resource.NumInits.load(), 1);
	EXPECT_TRUE(Resource.bInitOnRenderingThread.load());

	BeginReleaseResource(&Resource);
	// A second release must do nothing too. Its flush also ensures that no command still uses the
	// resource when it leaves scope.
	ReleaseResourceAndFlush(&Resource);
	EXPECT_FALSE(Resource.IsInitialized());
	EXPECT_EQ(Resource.NumReleases.load(), 1);
}

TEST(RenderResourceDeathTest, MisuseFromTheWrongThreadOrOrderIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
	    {
		    FRecordingResource Resource;
		    Resource.InitResource(FRHICommandListImmediate::Get());
	    },
	    "InitResource: called outside the rendering thread");
	EXPECT_DEATH(
	    {
		    FRecordingResource* Resource = new FRecordingResource;
		    BeginInitResource(Resource);
		    FlushRenderingCommands();
		    delete Resource;
	    },
	    "destroyed while initialised");
}
