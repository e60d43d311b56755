/*
 * Checks which actors and components a world ticks, with what delta and in what order within a
 * frame. A table of tick settings drives two parameterised suites, one for actors and one for
 * components, while the remaining tests cover begin play, time keeping, tick intervals and step
 * order. A test sets up a probe or recorder in the fixture's world, advances whole frames with
 * TickFrames and then reads what was counted. BeginPlay has to come first wherever ticks are
 * expected.
 */
#include "RecordingWorldFixture.h"

#include "Async/Async.h"
#include "EngineGlobals.h"
#include "Kismet/GameplayStatics.h"
#include "LifecycleRecordingActor.h"
#include "LifecycleRecordingComponent.h"
#include "TickProbeActor.h"
#include "TickProbeComponent.h"

namespace
{
	// One row of tick settings, shared by the actor and component suites so that both are held to
	// the same rules.
	struct FTickGateCase
	{
		const char* Name;
		bool bCanEverTick;
		bool bStartWithTickEnabled;
		// Applied right after begin play; unset leaves the tick as registration made it.
		TOptional<bool> EnableAfterBeginPlay;
		// Either 3 or 0: a tick that is on runs in each of the three frames, one that is off in
		// none.
		int32 ExpectedTicksIn3Frames;
	};

	// The second row shows which flag wins: with bCanEverTick false, enabling the tick after begin
	// play still gives 0 ticks.
	const FTickGateCase TickGateCases[] = {
	    {"CanNeverTick", false, true, {}, 0},
	    {"CanNeverTickEvenWhenEnabled", false, true, true, 0},
	    {"StartsEnabled", true, true, {}, 3},
	    {"StartsDisabled", true, false, {}, 0},
	    {"EnabledAfterBeginPlay", true, false, true, 3},
	    {"DisabledAfterBeginPlay", true, true, false, 0},
	};

	class ActorTickGate : public FRecordingWorldFixture, public testing::WithParamInterface<FTickGateCase>
	{
	};

	class ComponentTickGate : public FRecordingWorldFixture, public testing::WithParamInterface<FTickGateCase>
	{
	};

	// Turns a row's Name into the test's suffix. GoogleTest needs these names to be unique and
	// made of letters, digits and underscores, so a new row's name must keep to that.
	std::string CaseName(const testing::TestParamInfo<FTickGateCase>& Info)
	{
		return Info.param.Name;
	}
}

TEST_P(ActorTickGate, TicksOnlyWhenItCanAndIsEnabled)
{
	const FTickGateCase& Case = GetParam();
	World->BeginPlay();
	// Spawning is deferred so that this instance's tick settings can be changed before
	// FinishSpawning completes the actor.
	ATickProbeActor* Actor = World->SpawnActorDeferred<ATickProbeActor>(ATickProbeActor::StaticClass(), FTransform::Identity);
	Actor->PrimaryActorTick.bCanEverTick = Case.bCanEverTick;
	Actor->PrimaryActorTick.bStartWithTickEnabled = Case.bStartWithTickEnabled;
	// The start state is taken from the class when the actor is constructed; this instance differs.
	Actor->PrimaryActorTick.SetTickFunctionEnable(Case.bStartWithTickEnabled);
	Actor->FinishSpawning(FTransform::Identity);
	if (Case.EnableAfterBeginPlay.IsSet())
	{
		Actor->SetActorTickEnabled(Case.EnableAfterBeginPlay.GetValue());
	}

	TickFrames(3);

	EXPECT_EQ(Actor->TickCount, Case.ExpectedTicksIn3Frames);
	// The enabled flag alone does not decide whether an actor ticks, so it is combined with
	// bCanEverTick. In the rows that can never tick, this makes the left side false whatever the
	// flag says.
	EXPECT_EQ(Actor->IsActorTickEnabled() && Case.bCanEverTick, Case.ExpectedTicksIn3Frames > 0);
}

INSTANTIATE_TEST_SUITE_P(EngineTickSettings, ActorTickGate, testing::ValuesIn(TickGateCases), CaseName);

TEST_P(ComponentTickGate, TicksOnlyWhenItCanAndIsEnabled)
{
	const FTickGateCase& Case = GetParam();
	World->BeginPlay();
	AActor* Actor = Spawn<AActor>(TEXT("Owner"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));
	Probe->PrimaryComponentTick.bCanEverTick = Case.bCanEverTick;
	Probe->PrimaryComponentTick.bStartWithTickEnabled = Case.bStartWithTickEnabled;
	// The start state is taken from the class when the component is constructed; this instance differs.
	Probe->PrimaryComponentTick.SetTickFunctionEnable(Case.bStartWithTickEnabled);
	// Registration comes after the settings because it is what puts the component into the running
	// world.
	Probe->RegisterComponent();
	if (Case.EnableAfterBeginPlay.IsSet())
	{
		Probe->SetComponentTickEnabled(Case.EnableAfterBeginPlay.GetValue());
	}

	TickFrames(3);

	EXPECT_EQ(Probe->TickCount, Case.ExpectedTicksIn3Frames);
	// Begin play does not depend on the tick settings, so it is expected once for each row, even
	// those with no ticks.
	EXPECT_EQ(Probe->BeginPlayCount, 1);
}

INSTANTIATE_TEST_SUITE_P(EngineTickSettings, ComponentTickGate, testing::ValuesIn(TickGateCases), CaseName);

using EngineWorldTick = FRecordingWorldFixture;

TEST_F(EngineWorldTick, NothingTicksBeforeBeginPlay)
{
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	// These two frames pass before BeginPlay. The later counts of 2, not 4, show that they are not
	// made up for afterwards.
	TickFrames(2);
	EXPECT_EQ(Actor->TickCount, 0);
	EXPECT_EQ(Actor->Root->TickCount, 0);

	World->BeginPlay();
	TickFrames(2);
	EXPECT_EQ(Actor->TickCount, 2);
	EXPECT_EQ(Actor->Root->TickCount, 2);
	EXPECT_EQ(Actor->Child->TickCount, 2);
}

TEST_F(EngineWorldTick, TicksSeeTheFixedStepAsTheWorldDelta)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	TickFrames(1);

	EXPECT_FLOAT_EQ(Actor->LastTickDelta, FrameDelta);
	EXPECT_FLOAT_EQ(Actor->LastWorldDeltaInTick, FrameDelta);
	EXPECT_FLOAT_EQ(Actor->Root->LastTickDelta, FrameDelta);
	EXPECT_FLOAT_EQ(Actor->Root->LastWorldDeltaInTick, FrameDelta);
	EXPECT_EQ(Actor->Root->LastTickType, LEVELTICK_All);
	EXPECT_EQ(Actor->Root->LastTickFunction, &Actor->Root->PrimaryComponentTick);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), FrameDelta);
}

TEST_F(EngineWorldTick, TimeAndFrameCountersAdvanceOncePerTick)
{
	// The counters are globals that other tests also advance, so only the difference is checked.
	const uint64 FrameCounterBefore = GFrameCounter;
	const uint32 FrameNumberBefore = GFrameNumber;
	TickFrames(60);

	EXPECT_EQ(GFrameCounter, FrameCounterBefore + 60);
	EXPECT_EQ(GFrameNumber, FrameNumberBefore + 60);
	// Sixty steps of 1/60 s add up to one second; the tolerance absorbs the rounding summed over
	// them. BeginPlay was not called, so time runs in a world that is not yet playing.
	EXPECT_NEAR(World->GetTimeSeconds(), 1.0, 1e-5);
	EXPECT_NEAR(UGameplayStatics::GetTimeSeconds(World), 1.0, 1e-5);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), FrameDelta);
}

TEST_F(EngineWorldTick, TimeOnlyTickAdvancesTimeWithoutTicking)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	// Calls the world directly instead of TickFrames, to choose the tick type.
	World->Tick(LEVELTICK_TimeOnly, FrameDelta);

	EXPECT_EQ(Actor->TickCount, 0);
	EXPECT_NEAR(World->GetTimeSeconds(), FrameDelta, 1e-7);
}

TEST_F(EngineWorldTick, TickIntervalRunsOnTheFirstFrameThenOncePerIntervalWithTheTimeSinceTheLastRun)
{
	World->BeginPlay();
	ATickProbeActor* Actor = World->SpawnActorDeferred<ATickProbeActor>(ATickProbeActor::StaticClass(), FTransform::Identity);
	Actor->PrimaryActorTick.bCanEverTick = true;
	Actor->SetActorTickInterval(0.1f);
	Actor->FinishSpawning(FTransform::Identity);

	// Frames 1, 7 and 13: six frames of 1/60 s make the interval.
	TickFrames(13);

	ASSERT_EQ(Actor->TickCount, 3);
	EXPECT_FLOAT_EQ(Actor->TickDeltas[0], FrameDelta);
	// The delta covers the whole gap since the last run: 6 / 60 = 0.1 s, not a single frame.
	EXPECT_NEAR(Actor->TickDeltas[1], 6 * FrameDelta, 1e-5);
	EXPECT_NEAR(Actor->TickDeltas[2], 6 * FrameDelta, 1e-5);
}

TEST_F(EngineWorldTick, TickStepsRunInOrderTasksActorsTimersCaptures)
{
	World->BeginPlay();
	ATickProbeActor* Actor = World->SpawnActorDeferred<ATickProbeActor>(ATickProbeActor::StaticClass(), FTransform::Identity);
	Actor->PrimaryActorTick.bCanEverTick = true;
	Actor->FinishSpawning(FTransform::Identity);

	TArray<FString> Steps;
	// Each step notes the actor's TickCount as it runs, so the number places it before (0) or
	// after (1) the actor's tick.
	AsyncTask(ENamedThreads::GameThread, [&Steps, Actor]() { Steps.Add(FString::Printf(TEXT("task %d"), Actor->TickCount)); });
	World->GetTimerManager().SetTimerForNextTick([&Steps, Actor]() { Steps.Add(FString::Printf(TEXT("timer %d"), Actor->TickCount)); });
	FDelegateHandle Capture = FWorldDelegates::OnWorldSceneCaptureUpdate.AddLambda(
	    [&Steps, Actor](UWorld*, ELevelTick, float) { Steps.Add(FString::Printf(TEXT("capture %d"), Actor->TickCount)); });

	TickFrames(1);
	// The delegate is static and outlives this test, while the lambda refers to the local Steps,
	// so it must be removed before the test returns.
	FWorldDelegates::OnWorldSceneCaptureUpdate.Remove(Capture);

	const TArray<FString> Expected = {TEXT("task 0"), TEXT("timer 1"), TEXT("capture 1")};
	EXPECT_EQ(Steps, Expected);
}
