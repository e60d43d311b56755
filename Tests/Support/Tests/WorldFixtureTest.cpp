#include "WorldFixture.h"

#include "UObject/Package.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	// Runs the fixture's steps by hand, as GoogleTest would around a test body.
	class FWorldFixtureSteps : public FWorldFixture
	{
	public:
		void TestBody() override {}
		using FWorldFixture::SetUp;
		using FWorldFixture::TearDown;
		using FWorldFixture::World;
	};
}

// A set-up whose assertion failed leaves no world: the tear-down must neither crash nor skip the
// collection of what the test made.
TEST(WorldFixtureTearDown, AfterASetUpThatMadeNoWorldStillCollects)
{
	FWorldFixtureSteps Fixture;
	ASSERT_EQ(Fixture.World, nullptr);
	const TWeakObjectPtr<UObject> Garbage = NewObject<UPackage>(nullptr, TEXT("/Temp/WorldFixtureGarbage"));
	ASSERT_TRUE(Garbage.IsValid());

	Fixture.TearDown();

	EXPECT_FALSE(Garbage.IsValid());
}

TEST(WorldFixtureTearDown, DestroysTheWorldAndWhatItHeld)
{
	FWorldFixtureSteps Fixture;
	Fixture.SetUp();
	ASSERT_NE(Fixture.World, nullptr);
	const TWeakObjectPtr<UWorld> World = Fixture.World;
	FActorSpawnParameters Parameters;
	const TWeakObjectPtr<AActor> Actor = Fixture.World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
	ASSERT_TRUE(Actor.IsValid());

	Fixture.TearDown();

	EXPECT_EQ(Fixture.World, nullptr);
	EXPECT_FALSE(World.IsValid());
	EXPECT_FALSE(Actor.IsValid());
	// A second tear-down, as after a test that destroyed the world itself, is harmless.
	Fixture.TearDown();
}
