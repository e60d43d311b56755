/*
 * Drives a world's timer manager frame by frame and checks when timers fire, what their handles
 * report and how they end. The tests set timers on Probe or on lambdas, advance the world with
 * TickFrames and compare call counts and times. The arithmetic takes a frame as 1/60 s. A timer
 * set between frames is pending until the next timer step ends, and its period counts from there.
 * Two parameterised fixtures repeat one body over a table of rates and over the binding forms.
 */
#include "RecordingWorldFixture.h"

#include "TimerManager.h"
#include "TimerProbe.h"

namespace
{
	// Shares the world's own timer manager, a probe clocked by the same world, and one handle.
	// Probe is a plain pointer that the garbage collector does not see, so a test that destroys
	// the probe must also drop the pointer.
	class EngineTimerManager : public FRecordingWorldFixture
	{
	protected:
		void SetUp() override
		{
			// The base goes first because the lines below already use its World.
			FRecordingWorldFixture::SetUp();
			Timers = &World->GetTimerManager();
			Probe = NewObject<UTimerProbe>(World, TEXT("Probe"));
			Probe->ClockWorld = World;
		}

		FTimerManager* Timers = nullptr;
		UTimerProbe* Probe = nullptr;
		FTimerHandle Handle;
	};

	struct FRateCase
	{
		const char* Name;
		float Rate;
		bool bLoop;
		// A negative value means no separate first wait: the rate applies from the start.
		float FirstDelay;
		int32 Frames;
		int32 ExpectedCalls;
	};

	class TimerRate : public EngineTimerManager, public testing::WithParamInterface<FRateCase>
	{
	};
}

// A timer set before the first timer step starts counting when that step ends (after 1/60 s).
TEST_P(TimerRate, FiresOncePerElapsedPeriod)
{
	const FRateCase& Case = GetParam();
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, Case.Rate, Case.bLoop, Case.FirstDelay);
	TickFrames(Case.Frames);
	EXPECT_EQ(Probe->MethodCalls, Case.ExpectedCalls);
	// A loop outlives its calls, while a one-shot exists only until its single call: after 60
	// frames it is still there, after 61 it is gone.
	EXPECT_EQ(Timers->TimerExists(Handle), Case.bLoop || Case.ExpectedCalls == 0);
}

// Counting starts at 1/60 s, so a one-second loop is due on frames 61, 121 and 181: 3 calls. At a
// rate of 1/600 s, frame 1 only starts the timer and frames 2 and 3 bring ten calls each, 20 in
// all. A first delay of 0.5 s is due on frame 31, and the next call a full second later, on frame
// 91.
INSTANTIATE_TEST_SUITE_P(
    EngineTimerRates, TimerRate,
    testing::Values(
        // Expires at 1/60 + 1 s: frame 61 is the first past it.
        FRateCase{"OneShotNotYetDue", 1.f, false, -1.f, 60, 0}, FRateCase{"OneShotDue", 1.f, false, -1.f, 61, 1},
        FRateCase{"OneShotFiresOnce", 1.f, false, -1.f, 200, 1}, FRateCase{"LoopingEverySecond", 1.f, true, -1.f, 181, 3},
        // Ten periods fit into each 1/60 s frame: catch-up calls, not one per frame.
        FRateCase{"LoopingFasterThanTheFrame", 1.f / 600.f, true, -1.f, 3, 20}, FRateCase{"FirstDelayNotYetDue", 1.f, true, 0.5f, 30, 0},
        FRateCase{"FirstDelayIsTheFirstWait", 1.f, true, 0.5f, 31, 1}, FRateCase{"FirstDelayThenTheRate", 1.f, true, 0.5f, 91, 2}),
    [](const testing::TestParamInfo<FRateCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EngineTimerManager, TimerSetBetweenFramesWaitsForTheNextTimerStep)
{
	TickFrames(1);
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.05f, false);
	EXPECT_TRUE(Timers->IsTimerPending(Handle));
	EXPECT_TRUE(Timers->IsTimerActive(Handle));
	EXPECT_NEAR(Timers->GetTimerRemaining(Handle), 0.05f, 1e-6);

	// This step starts the timer only as it ends, so the full 0.05 s remains although a frame has
	// passed.
	TickFrames(1);
	EXPECT_FALSE(Timers->IsTimerPending(Handle));
	EXPECT_NEAR(Timers->GetTimerRemaining(Handle), 0.05f, 1e-6);
}

TEST_F(EngineTimerManager, TimerSetAfterTheTimerStepOfAFrameCountsFromThen)
{
	// Starts as true so that the test fails if the capture event never comes.
	bool bWasPending = true;
	FDelegateHandle Capture = FWorldDelegates::OnWorldSceneCaptureUpdate.AddLambda(
	    [this, &bWasPending](UWorld*, ELevelTick, float)
	    {
		    if (!Handle.IsValid())
		    {
			    // The frame's timer step is already over here, so the timer is active at once
			    // instead of pending.
			    Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.05f, false);
			    bWasPending = Timers->IsTimerPending(Handle);
		    }
	    });
	TickFrames(1);
	// The lambda refers to a local of this test, so it must be unbound before the test returns.
	FWorldDelegates::OnWorldSceneCaptureUpdate.Remove(Capture);
	EXPECT_FALSE(bWasPending);

	// Set at 1/60 s, it is due past 1/60 + 0.05 s: the fourth frame.
	TickFrames(2);
	EXPECT_EQ(Probe->MethodCalls, 0);
	TickFrames(1);
	EXPECT_EQ(Probe->MethodCalls, 1);
}

namespace
{
	// The three ways a timer reaches a reflected object's function.
	enum class EBinding
	{
		Method,
		FunctionByName,
		DynamicDelegate,
	};

	struct FBindingCase
	{
		const char* Name;
		EBinding Binding;
	};

	class EngineTimerBinding : public EngineTimerManager, public testing::WithParamInterface<FBindingCase>
	{
	protected:
		// Sets the same timer in the form the test parameter selects. The two forms that bind by
		// name find the function through reflection, so they need the UFUNCTION OnTimerFunction;
		// the method form takes a plain member pointer.
		void SetBoundTimer(UTimerProbe* Target, FTimerHandle& OutHandle, float Rate, bool bLoop)
		{
			switch (GetParam().Binding)
			{
				case EBinding::Method:
					Timers->SetTimer(OutHandle, Target, &UTimerProbe::OnTimerMethod, Rate, bLoop);
					break;
				case EBinding::FunctionByName:
					Timers->SetTimer(OutHandle, FTimerDelegate::CreateUFunction(Target, FName(TEXT("OnTimerFunction"))), Rate, bLoop);
					break;
				case EBinding::DynamicDelegate:
				{
					FTimerDynamicDelegate Delegate;
					Delegate.BindUFunction(Target, FName(TEXT("OnTimerFunction")));
					Timers->SetTimer(OutHandle, Delegate, Rate, bLoop);
					break;
				}
			}
		}

		// The method form counts in MethodCalls and the others in FunctionCalls; the sum lets one
		// test body serve them all.
		static int32 CallsOf(const UTimerProbe* Target) { return Target->MethodCalls + Target->FunctionCalls; }
	};
}

TEST_P(EngineTimerBinding, CallsTheBoundFunction)
{
	SetBoundTimer(Probe, Handle, 0.1f, true);
	// Due past 1/60 + 0.1 s and then every 0.1 s: frames 7 and 13.
	TickFrames(13);
	EXPECT_EQ(CallsOf(Probe), 2);
	EXPECT_EQ(Probe->FunctionCalls > 0, GetParam().Binding != EBinding::Method);
}

TEST_P(EngineTimerBinding, TimerOfADestroyedObjectIsRemovedUncalled)
{
	SetBoundTimer(Probe, Handle, 0.05f, true);
	TWeakObjectPtr<UTimerProbe> WeakProbe = Probe;
	Probe->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
	ASSERT_FALSE(WeakProbe.IsValid());
	// The object is gone, so the fixture must not keep its address.
	Probe = nullptr;

	// The timer would be due on frame 4, so ten frames give the manager time to meet the dead
	// binding and drop it.
	TickFrames(10);

	EXPECT_FALSE(Timers->TimerExists(Handle));
	EXPECT_EQ(Timers->GetNumTimers(), 0);
}

TEST_P(EngineTimerBinding, ClearAllTimersForObjectClearsOnlyThatObjectsTimers)
{
	UTimerProbe* Other = NewObject<UTimerProbe>(World, TEXT("Other"));
	FTimerHandle OtherHandle;
	SetBoundTimer(Probe, Handle, 0.1f, true);
	SetBoundTimer(Other, OtherHandle, 0.1f, true);

	Timers->ClearAllTimersForObject(Probe);

	EXPECT_FALSE(Timers->TimerExists(Handle));
	EXPECT_TRUE(Timers->TimerExists(OtherHandle));
}

INSTANTIATE_TEST_SUITE_P(EngineTimerBindings, EngineTimerBinding,
                         testing::Values(FBindingCase{"Method", EBinding::Method}, FBindingCase{"FunctionByName", EBinding::FunctionByName},
                                         FBindingCase{"DynamicDelegate", EBinding::DynamicDelegate}),
                         [](const testing::TestParamInfo<FBindingCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EngineTimerManager, BindingByNameThroughTheDelegatesOwnBindCallsTheFunction)
{
	FTimerDelegate Delegate;
	Delegate.BindUFunction(Probe, FName(TEXT("OnTimerFunction")));
	Timers->SetTimer(Handle, Delegate, 0.05f, false);
	TickFrames(4);
	EXPECT_EQ(Probe->FunctionCalls, 1);
}

// A component's once-a-second check: a protected function bound by name, looping, first delay -1.
TEST_F(EngineTimerManager, ALoopingTimerBoundByNameWithFirstDelayMinusOneFirstFiresOnePeriodAfterItsStart)
{
	Timers->SetTimer(Handle, FTimerDelegate::CreateUFunction(Probe, FName(TEXT("OnProtectedTimerFunction"))), 1.f, true, -1.f);
	const double Start = 1.0 / 60.0;
	// One frame starts the timer and 180 span its three periods.
	TickFrames(60 * 3 + 1);
	ASSERT_EQ(Probe->CallTimes.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// Called on the first frame past each full second after the start.
		EXPECT_GT(Probe->CallTimes[Index], Start + (Index + 1));
		// A call comes at most one frame late; 1e-9 absorbs rounding in the sums.
		EXPECT_LE(Probe->CallTimes[Index], Start + (Index + 1) + 1.0 / 60.0 + 1e-9);
	}
}

// Destruction can span frames while pending work holds an object: a timer must not call it then.
TEST_F(EngineTimerManager, ATimerNeverCallsAnObjectWhoseDestructionHasBegun)
{
	Timers->SetTimer(Handle, FTimerDelegate::CreateUFunction(Probe, FName(TEXT("OnTimerFunction"))), 0.05f, true);
	Probe->bHoldFinishDestroy = true;
	Probe->MarkAsGarbage();
	// False asks for no full purge, which would have to finish the very destruction that the hold
	// is blocking.
	CollectGarbage(RF_NoFlags, false);
	ASSERT_TRUE(Probe->HasBegunDestroy());

	TickFrames(10);
	EXPECT_EQ(Probe->FunctionCalls, 0);
	EXPECT_FALSE(Timers->TimerExists(Handle));

	// The hold must end before the full collection below, which has to finish the probe.
	Probe->bHoldFinishDestroy = false;
	Probe = nullptr;
	CollectGarbage(RF_NoFlags);
}

TEST_F(EngineTimerManager, ClearingItselfInItsCallbackStopsALoopingTimer)
{
	int32 Calls = 0;
	Timers->SetTimer(
	    Handle,
	    [this, &Calls]()
	    {
		    ++Calls;
		    // At this rate three frames would bring 20 calls; a count of 1 shows that the catch-up
		    // calls of the same step stop too.
		    Timers->ClearTimer(Handle);
	    },
	    1.f / 600.f, true);

	TickFrames(3);

	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Timers->GetNumTimers(), 0);
}

TEST_F(EngineTimerManager, ResettingItselfInItsCallbackGivesANewTimerThatWaitsItsFullRate)
{
	int32 Calls = 0;
	TArray<double> CallTimes;
	Timers->SetTimer(
	    Handle,
	    [this, &Calls, &CallTimes]()
	    {
		    ++Calls;
		    CallTimes.Add(World->GetTimeSeconds());
		    // Reusing Handle replaces the timer being called. This happens on frame 4; the new
		    // timer starts as that step ends and is due 0.1 s later, on frame 10.
		    Timers->SetTimer(
		        Handle,
		        [this, &Calls, &CallTimes]()
		        {
			        ++Calls;
			        CallTimes.Add(World->GetTimeSeconds());
		        },
		        0.1f, false);
	    },
	    0.05f, false);

	TickFrames(40);

	ASSERT_EQ(Calls, 2);
	EXPECT_GE(CallTimes[1] - CallTimes[0], 0.1 - 1e-6);
	EXPECT_FALSE(Timers->TimerExists(Handle));
}

TEST_F(EngineTimerManager, ClearingAnotherTimerFromACallbackPreventsItsCall)
{
	FTimerHandle Victim;
	Timers->SetTimer(Victim, Probe, &UTimerProbe::OnTimerMethod, 0.05f, false);
	// Both timers are due on frame 4, since 1/60 + 0.04 s falls between frames 3 and 4. The
	// earlier expiry is called first, so it clears a timer that is already due in the same step.
	Timers->SetTimer(
	    Handle, [this, &Victim]() { Timers->ClearTimer(Victim); }, 0.04f, false);

	TickFrames(10);

	EXPECT_EQ(Probe->MethodCalls, 0);
	EXPECT_FALSE(Timers->TimerExists(Victim));
}

TEST_F(EngineTimerManager, TimerSetInACallbackStartsAfterTheCurrentStep)
{
	int32 InnerCalls = 0;
	Timers->SetTimer(
	    Handle,
	    [this, &InnerCalls]()
	    {
		    FTimerHandle Inner;
		    // Far shorter than a frame, yet not called within the step that set it.
		    Timers->SetTimer(
		        Inner, [&InnerCalls]() { ++InnerCalls; }, 0.0001f, false);
	    },
	    0.01f, false);

	// The outer timer is due at 1/60 + 0.01 s and runs on frame 2, which leaves the inner one for
	// frame 3.
	TickFrames(2);
	EXPECT_EQ(InnerCalls, 0);
	TickFrames(1);
	EXPECT_EQ(InnerCalls, 1);
}

TEST_F(EngineTimerManager, ForNextTickFiresOnTheNextStepOnly)
{
	int32 Calls = 0;
	FTimerHandle NextTick = Timers->SetTimerForNextTick([&Calls]() { ++Calls; });
	EXPECT_TRUE(Timers->IsTimerActive(NextTick));
	// Unlike a timer with a rate, this one spends no step on starting.
	TickFrames(1);
	EXPECT_EQ(Calls, 1);
	TickFrames(3);
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Timers->TimerExists(NextTick));
}

TEST_F(EngineTimerManager, PauseKeepsTheRemainingTimeUntilUnpaused)
{
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.5f, false);
	// One frame starts the timer and twelve use up 0.2 s of its 0.5 s.
	TickFrames(1 + 12);
	const float RemainingBefore = Timers->GetTimerRemaining(Handle);
	EXPECT_NEAR(RemainingBefore, 0.3f, 1e-4);

	Timers->PauseTimer(Handle);
	EXPECT_TRUE(Timers->IsTimerPaused(Handle));
	EXPECT_FALSE(Timers->IsTimerActive(Handle));
	TickFrames(120);
	EXPECT_EQ(Probe->MethodCalls, 0);
	EXPECT_NEAR(Timers->GetTimerRemaining(Handle), RemainingBefore, 1e-6);
	EXPECT_NEAR(Timers->GetTimerElapsed(Handle), 0.5f - RemainingBefore, 1e-6);

	Timers->UnPauseTimer(Handle);
	// These 18 frames just cover the remaining 0.3 s without a call; the check then allows two
	// more for it.
	TickFrames(18);
	EXPECT_EQ(Probe->MethodCalls, 0);
	TickFrames(2);
	EXPECT_EQ(Probe->MethodCalls, 1);
}

TEST_F(EngineTimerManager, QueriesOfAnUnknownHandleGiveTheEnginesDefaults)
{
	FTimerHandle Unknown;
	EXPECT_FALSE(Timers->IsTimerActive(Unknown));
	EXPECT_FALSE(Timers->IsTimerPaused(Unknown));
	EXPECT_EQ(Timers->GetTimerRate(Unknown), -1.f);
	EXPECT_EQ(Timers->GetTimerRemaining(Unknown), -1.f);
	EXPECT_EQ(Timers->GetTimerElapsed(Unknown), -1.f);

	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.25f, true);
	EXPECT_EQ(Timers->GetTimerRate(Handle), 0.25f);
	// ClearTimer invalidates the handle it is given, so a copy is needed to ask about the timer
	// afterwards.
	FTimerHandle Cleared = Handle;
	Timers->ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Timers->GetTimerRate(Cleared), -1.f);
}

TEST_F(EngineTimerManager, ZeroRateClearsTheTimer)
{
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.25f, true);
	const FTimerHandle Old = Handle;
	// A rate of zero sets no new timer, yet the one the handle held is still removed; Old keeps
	// its id for the check.
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.f, true);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_FALSE(Timers->TimerExists(Old));
}

TEST_F(EngineTimerManager, CleanupWorldEndsTheWorldsTimers)
{
	Timers->SetTimer(Handle, Probe, &UTimerProbe::OnTimerMethod, 0.1f, true);
	World->CleanupWorld();
	EXPECT_EQ(Timers->GetNumTimers(), 0);
}
