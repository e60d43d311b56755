/*
 * Checks how a primitive component decides that it was rendered recently, by comparing its stored
 * render time with the world's clock. Each row places the last render some seconds back, or leaves
 * it unset, and gives a tolerance. A component without a world has no clock to compare with.
 */
#include "RecordingWorldFixture.h"

#include "GameFramework/Actor.h"
#include "TestPrimitiveComponent.h"

namespace
{
	struct FRecentlyRenderedCase
	{
		const char* Name;
		// Seconds before the world's current time; unset: never rendered.
		TOptional<double> RenderedAgo;
		float Tolerance;
		bool bExpected;
	};

	class EnginePrimitiveRendering : public FRecordingWorldFixture, public testing::WithParamInterface<FRecentlyRenderedCase>
	{
	};
}

TEST_P(EnginePrimitiveRendering, WasRecentlyRenderedComparesTheLastRenderWithTheWorldClock)
{
	const FRecentlyRenderedCase& Case = GetParam();
	AActor* Actor = Spawn<AActor>(TEXT("Holder"));
	UTestPrimitiveComponent* Primitive = NewObject<UTestPrimitiveComponent>(Actor, TEXT("Mesh"));
	Primitive->RegisterComponent();
	// Moves the clock well away from zero, so that subtracting RenderedAgo gives a time the world
	// has already passed.
	TickFrames(120);
	if (Case.RenderedAgo.IsSet())
	{
		// With a tolerance of 0.2, a render 0.15 seconds ago is recent and one 0.25 seconds ago is
		// not. The unset row skips this and keeps the component's initial value.
		Primitive->SetLastRenderTime(World->GetTimeSeconds() - Case.RenderedAgo.GetValue());
	}
	EXPECT_EQ(Primitive->WasRecentlyRendered(Case.Tolerance), Case.bExpected);
}

INSTANTIATE_TEST_SUITE_P(EngineRenderTimes, EnginePrimitiveRendering,
                         testing::Values(FRecentlyRenderedCase{"NeverRendered", {}, 0.2f, false},
                                         FRecentlyRenderedCase{"RenderedNow", 0.0, 0.2f, true},
                                         FRecentlyRenderedCase{"WithinTolerance", 0.15, 0.2f, true},
                                         FRecentlyRenderedCase{"PastTolerance", 0.25, 0.2f, false},
                                         // However small the tolerance, the last frame counts as recent.
                                         FRecentlyRenderedCase{"LastFrameWithZeroTolerance", 1.0 / 60.0, 0.f, true},
                                         FRecentlyRenderedCase{"TwoFramesAgoWithZeroTolerance", 2.0 / 60.0, 0.f, false}),
                         [](const testing::TestParamInfo<FRecentlyRenderedCase>& Info) { return std::string(Info.param.Name); });

// Even a tolerance of 1000 seconds does not help, because the component belongs to the transient
// package and to no world.
TEST(EnginePrimitiveWithoutWorld, WasNeverRecentlyRendered)
{
	UTestPrimitiveComponent* Primitive = NewObject<UTestPrimitiveComponent>(GetTransientPackage(), TEXT("Loose"));
	Primitive->SetLastRenderTime(0.0);
	EXPECT_FALSE(Primitive->WasRecentlyRendered(1000.f));
}
