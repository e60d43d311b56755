#include "CoreMinimal.h"
#include "RenderFencedObject.h"
#include "RenderingThread.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <future>

// The sanitizer builds turn a collector that frees too early into a use-after-free report in the
// command's write; the counts say the same in every build.
class RenderFenceLifetime : public ::testing::Test
{
protected:
	void SetUp() override
	{
		CollectGarbage();
		URenderFencedObject::NumDestroyed = 0;
		URenderFencedObject::PayloadAtDestruction = -1;
		Object = NewObject<URenderFencedObject>(GetTransientPackage(), TEXT("Fenced"));
	}

	void TearDown() override { URenderFencedObject::OnBeginDestroy() = nullptr; }

	// Enqueues a command that waits for Gate, then writes Value into the object's payload.
	void EnqueueWriteAfter(std::shared_future<void> Gate, int32 Value)
	{
		int32* Payload = Object->Payload.Get();
		ENQUEUE_RENDER_COMMAND(FencedWrite)
		(
		    [Gate, Payload, Value](FRHICommandListImmediate&)
		    {
			    Gate.wait();
			    *Payload = Value;
		    });
	}

	URenderFencedObject* Object = nullptr;
};

TEST_F(RenderFenceLifetime, APartialPurgeLeavesTheObjectUntilItsPendingCommandsHaveRun)
{
	std::promise<void> Release;
	EnqueueWriteAfter(Release.get_future().share(), 7);

	CollectGarbage(RF_NoFlags, false);
	EXPECT_TRUE(Object->HasBegunDestroy());
	EXPECT_EQ(URenderFencedObject::NumDestroyed, 0);

	Release.set_value();
	FlushRenderingCommands();
	CollectGarbage(RF_NoFlags, false);
	EXPECT_EQ(URenderFencedObject::NumDestroyed, 1);
	EXPECT_EQ(URenderFencedObject::PayloadAtDestruction, 7);
}

// The command cannot run before destruction has begun; a full purge must wait for it.
TEST_F(RenderFenceLifetime, AFullPurgeFreesTheObjectOnlyAfterTheCommandsBeforeItsFence)
{
	std::promise<void> DestroyBegun;
	URenderFencedObject::OnBeginDestroy() = [&DestroyBegun]() { DestroyBegun.set_value(); };
	EnqueueWriteAfter(DestroyBegun.get_future().share(), 9);

	CollectGarbage();
	EXPECT_EQ(URenderFencedObject::NumDestroyed, 1);
	EXPECT_EQ(URenderFencedObject::PayloadAtDestruction, 9);
}
