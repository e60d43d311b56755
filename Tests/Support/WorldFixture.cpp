#include "WorldFixture.h"

#include "UObject/GarbageCollection.h"

void FWorldFixture::SetUp()
{
	World = UWorld::CreateWorld(EWorldType::Game, false, TEXT("TestWorld"));
	ASSERT_NE(World, nullptr);
}

void FWorldFixture::TearDown()
{
	DestroyWorldAndCollect();
}

void FWorldFixture::TickFrames(int32 Count)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		World->Tick(LEVELTICK_All, FrameDelta);
	}
}

void FWorldFixture::DestroyWorldAndCollect()
{
	if (World)
	{
		World->DestroyWorld(false);
		World = nullptr;
	}
	// Objects the test made outside the world go too, whether or not it got one.
	CollectGarbage(RF_NoFlags);
}
