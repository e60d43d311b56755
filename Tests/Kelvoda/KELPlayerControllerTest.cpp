/*
 * Checks how the player controller turns clicks and touches into movement: the input bindings,
 * steering while a press is held, and pathfinding with a cursor effect after a short one. Tests
 * either deliver key and touch input and tick frames, or fire an action's handlers directly to get
 * an exact order of events. Class defaults such as the threshold must be set before Start, because
 * the controller takes them over when play creates it.
 */
#include "KELPlayerController.h"

#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "InputTriggerHold.h"
#include "KELPlayerControllerFixture.h"
#include "Misc/OutputDeviceCapture.h"
#include "Navigation/PathFollowingComponent.h"
#include "NiagaraComponent.h"

#include <cmath>
#include <limits>

namespace
{
	class KELPlayerController : public FKELPlayerControllerFixture
	{
	protected:
		// A press held for Frames frames and let go, as the platform delivers it.
		void Click(const FVector& WorldPoint, int32 Frames)
		{
			// Key changes arrive between frames, so the final single tick is needed for the
			// controller to see the release.
			MouseDown(WorldPoint);
			TickFrames(Frames);
			MouseUp();
			TickFrames(1);
		}

		void Touch(const FVector& WorldPoint, int32 Frames)
		{
			FingerDown(WorldPoint);
			TickFrames(Frames);
			FingerUp();
			TickFrames(1);
		}
	};

	// The float sum of that many frame deltas, as the controller adds them up.
	float HeldSeconds(int32 Frames)
	{
		// Adds step by step instead of multiplying, because float addition rounds each time and
		// the result can differ from Frames / 60 in its last bits. The boundary cases need exactly
		// the sum the controller reaches.
		float Sum = 0.f;
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Sum += 1.f / 60.f;
		}
		return Sum;
	}

	FString Describe(const FEnhancedInputActionEventBinding& Binding, const UInputAction* Click)
	{
		const TCHAR* Events[] = {TEXT("Triggered"), TEXT("Started"), TEXT("Ongoing"), TEXT("Canceled"), TEXT("Completed")};
		const TCHAR* Event = TEXT("None");
		for (int32 Bit = 0; Bit < 5; ++Bit)
		{
			// The events are single bits in the order of the names: Triggered is bit 0 and Started
			// is bit 1, so Started, with the value 2, picks Events[1]. A value with no bit or
			// several bits set stays "None".
			if (uint8(Binding.GetTriggerEvent()) == (1 << Bit))
			{
				Event = Events[Bit];
			}
		}
		return FString::Printf(TEXT("%s %s"), Binding.GetAction() == Click ? TEXT("Click") : TEXT("Touch"), Event);
	}
}

TEST(KELPlayerControllerDefaults, ShowsTheDefaultCursorAndLeavesTheTunablesToContent)
{
	const AKELPlayerController* Defaults = GetDefault<AKELPlayerController>();
	EXPECT_TRUE(Defaults->bShowMouseCursor);
	EXPECT_EQ(Defaults->DefaultMouseCursor, EMouseCursor::Default);
	EXPECT_EQ(Defaults->ShortPressThreshold, 0.f);
	EXPECT_EQ(Defaults->FXCursor, nullptr);
	EXPECT_EQ(Defaults->DefaultMappingContext, nullptr);
	EXPECT_EQ(Defaults->SetDestinationClickAction, nullptr);
	EXPECT_EQ(Defaults->SetDestinationTouchAction, nullptr);
}

TEST_F(KELPlayerController, AddsItsMappingContextAndBindsTheEightHandlersInOrder)
{
	Start();
	UEnhancedInputLocalPlayerSubsystem* Subsystem = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GetLocalPlayer());
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_TRUE(Subsystem->HasMappingContext(MappingContext));

	UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Controller->InputComponent);
	ASSERT_NE(Input, nullptr);
	TArray<FString> Bindings;
	for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding : Input->GetActionEventBindings())
	{
		Bindings.Add(Describe(*Binding, ClickAction));
	}
	EXPECT_EQ(Bindings, (TArray<FString>{"Click Started", "Click Triggered", "Click Completed", "Click Canceled", "Touch Started",
	                                     "Touch Triggered", "Touch Completed", "Touch Canceled"}));
}

TEST_F(KELPlayerController, AnInputComponentOfAnotherKindIsAnErrorNamingTheControllerAndBindsNothing)
{
	Start();
	AKELPlayerController* Other = Spawn<AKELPlayerController>(TEXT("LegacyController"));
	ASSERT_NE(Other, nullptr);
	// Replaces whatever component the controller has, so that InitInputSystem meets one that is
	// not an enhanced input component.
	Other->InputComponent = NewObject<UInputComponent>(Other, TEXT("LegacyInput"));
	FOutputDeviceCapture Capture;

	Other->InitInputSystem();

	TArray<FString> Errors;
	for (const FOutputDeviceCapture::FCapturedLine& Line : Capture.GetLines())
	{
		if (Line.Verbosity == ELogVerbosity::Error)
		{
			Errors.Add(Line.Category.ToString() + TEXT(": ") + Line.Message);
		}
	}
	EXPECT_EQ(Errors, TArray<FString>{TEXT("LogTemplateCharacter: 'LegacyController' Failed to find an Enhanced Input Component! This "
	                                       "template is built to use the Enhanced Input system. If you intend to use the legacy system, "
	                                       "then you will need to update this C++ file.")});
	EXPECT_EQ(Other->InputComponent->GetClass(), UInputComponent::StaticClass());
}

// One press measured against the threshold. The threshold is a function of the held time because
// the cases need it equal to the float sum, or one step below it, and that sum is computed when
// the test runs.
struct FShortPressCase
{
	const char* Name;
	int32 HeldFrames;
	// The threshold from the press's summed hold time.
	float (*Threshold)(float Held);
	bool bShort;
};

class KELPlayerControllerShortPress : public KELPlayerController, public testing::WithParamInterface<FShortPressCase>
{
};

TEST_P(KELPlayerControllerShortPress, OnlyAPressHeldAtMostTheThresholdPathfindsAndSpawnsTheEffect)
{
	const FShortPressCase& Case = GetParam();
	Defaults->ShortPressThreshold = Case.Threshold(HeldSeconds(Case.HeldFrames));
	AddGround();
	Start();
	const FVector Goal(0.0, 300.0, 0.0);

	Click(Goal, Case.HeldFrames);

	EXPECT_EQ(IsPathfinding(), Case.bShort);
	const TArray<UNiagaraComponent*> Effects = CursorEffects();
	ASSERT_EQ(Effects.Num(), Case.bShort ? 1 : 0);
	if (Case.bShort)
	{
		// The camera follows the pawn as it steers while held: the cursor's point drifts with it.
		EXPECT_NEAR(Effects[0]->GetComponentLocation().X, Goal.X, 10.0);
		EXPECT_NEAR(Effects[0]->GetComponentLocation().Y, Goal.Y, 10.0);
		EXPECT_EQ(Effects[0]->GetComponentLocation().Z, 0.0);
		// The path must end exactly where the effect appeared, since both use the controller's one
		// target. Only the comparison with Goal needs a tolerance.
		EXPECT_EQ(PathFollowing()->GetPathPoints().Last(), Effects[0]->GetComponentLocation());
	}
}

// Three frames add up to about 0.05 seconds. A threshold equal to that sum makes the press short,
// and the next smaller float makes it long. Comparisons with NaN are false, so a NaN threshold
// also leaves the press long.
INSTANTIATE_TEST_SUITE_P(Boundary, KELPlayerControllerShortPress,
                         testing::Values(FShortPressCase{"HeldExactlyTheThreshold", 3, [](float Held) { return Held; }, true},
                                         FShortPressCase{"HeldJustLonger", 3, [](float Held) { return std::nextafter(Held, 0.f); }, false},
                                         FShortPressCase{"ZeroThresholdAndOneFrame", 1, [](float) { return 0.f; }, false},
                                         FShortPressCase{"NotANumber", 1, [](float) { return std::numeric_limits<float>::quiet_NaN(); },
                                                         false}),
                         [](const testing::TestParamInfo<FShortPressCase>& Info) { return Info.param.Name; });

TEST_F(KELPlayerController, StartedThenCompletedWithoutATriggeredFrameMovesToTheOldTarget)
{
	AddGround();
	Start();
	// Puts the pawn 200 units from the untouched target, so that there is a path to follow.
	Pawn->SetActorLocation(FVector(200.0, 0.0, 0.0));

	Fire(ClickAction, ETriggerEvent::Started);
	Fire(ClickAction, ETriggerEvent::Completed);

	const TArray<UNiagaraComponent*> Effects = CursorEffects();
	ASSERT_EQ(Effects.Num(), 1);
	EXPECT_EQ(Effects[0]->GetComponentLocation(), FVector::ZeroVector) << "nothing was ever hit: the target is the origin";
	EXPECT_TRUE(IsPathfinding());
}

TEST_F(KELPlayerController, ACanceledPressIsReleasedLikeACompletedOne)
{
	AddGround();
	Start();
	// Gives the world a frame delta, so that the Triggered event below adds a hold time above the
	// threshold of 0.
	TickFrames(1);
	// A press canceled after a Triggered frame is long at threshold 0, and its hold time is reset.
	Fire(ClickAction, ETriggerEvent::Started);
	Fire(ClickAction, ETriggerEvent::Triggered);
	Fire(ClickAction, ETriggerEvent::Canceled);
	EXPECT_TRUE(CursorEffects().IsEmpty());

	Fire(ClickAction, ETriggerEvent::Started);
	Fire(ClickAction, ETriggerEvent::Canceled);
	// If the first press's hold time had survived its cancel, this press would count as long and
	// no effect would appear.
	EXPECT_EQ(CursorEffects().Num(), 1);
	EXPECT_TRUE(IsPathfinding());
}

TEST_F(KELPlayerController, AHoldTriggerLetGoEarlyCancelsAndTheCancelIsAShortPress)
{
	UInputTriggerHold* Hold = NewObject<UInputTriggerHold>(ClickAction);
	Hold->HoldTimeThreshold = 1.f;
	ClickAction->Triggers.Add(Hold);
	AddGround();
	Start();

	// Five frames are about 0.083 seconds, far short of the one-second hold, so letting go cancels
	// the action. Without a Triggered frame the hold time stays 0, which is still within the
	// default threshold of 0.
	Click(FVector(0.0, 300.0, 0.0), 5);

	const TArray<UNiagaraComponent*> Effects = CursorEffects();
	ASSERT_EQ(Effects.Num(), 1);
	EXPECT_EQ(Effects[0]->GetComponentLocation(), FVector::ZeroVector) << "no Triggered frame traced the cursor";
	ClickAction->Triggers.Reset();
}

TEST_F(KELPlayerController, AfterATouchTheNextClickTracesUnderTheCursorAgain)
{
	Defaults->ShortPressThreshold = 1.f;
	AddGround();
	Start();
	const FVector Finger(0.0, -300.0, 0.0);
	const FVector Pointer(250.0, 250.0, 0.0);

	// The touch has to come first: it makes the controller trace under the finger, and the click
	// must switch it back to the cursor for the second effect to appear near (250, 250).
	Touch(Finger, 1);
	Click(Pointer, 1);

	const TArray<UNiagaraComponent*> Effects = CursorEffects();
	ASSERT_EQ(Effects.Num(), 2);
	EXPECT_NEAR(Effects[0]->GetComponentLocation().Y, Finger.Y, 1.5);
	EXPECT_NEAR(Effects[1]->GetComponentLocation().X, Pointer.X, 3.0);
	EXPECT_NEAR(Effects[1]->GetComponentLocation().Y, Pointer.Y, 3.0);
}

struct FStopCase
{
	const char* Name;
	bool bTouch;
};

class KELPlayerControllerStop : public KELPlayerController, public testing::WithParamInterface<FStopCase>
{
};

TEST_P(KELPlayerControllerStop, StartedOfEitherActionStopsAPathfindingMove)
{
	Defaults->ShortPressThreshold = 1.f;
	AddGround();
	Start();
	// A one-frame click is well within the threshold of one second, so a move is under way before
	// the Started handler fires.
	Click(FVector(0.0, 600.0, 0.0), 1);
	ASSERT_TRUE(IsPathfinding());

	Fire(GetParam().bTouch ? TouchAction : ClickAction, ETriggerEvent::Started);

	EXPECT_FALSE(IsPathfinding());
	// Aborted tells a stopped move from one that ended by arriving, which reports Success.
	EXPECT_EQ(PathFollowing()->GetLastResult(), EPathFollowingResult::Aborted);
}

INSTANTIATE_TEST_SUITE_P(Actions, KELPlayerControllerStop, testing::Values(FStopCase{"Click", false}, FStopCase{"Touch", true}),
                         [](const testing::TestParamInfo<FStopCase>& Info) { return Info.param.Name; });

struct FSteeringCase
{
	const char* Name;
	FVector PawnLocation;
	FVector Direction;
};

class KELPlayerControllerSteering : public KELPlayerController, public testing::WithParamInterface<FSteeringCase>
{
};

// Without ground the trace finds nothing, so the target stays at the origin.
TEST_P(KELPlayerControllerSteering, SteersTowardTheTargetWithTheSafeNormal)
{
	Start();
	Pawn->SetActorLocation(GetParam().PawnLocation);
	// Discards any input gathered so far, so that the pending vector holds only what the single
	// Triggered event adds.
	Pawn->ConsumeMovementInputVector();

	Fire(ClickAction, ETriggerEvent::Triggered);

	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), GetParam().Direction);
}

// The expected direction runs from the pawn to the origin at unit length: (-3, -4, 0) has length 5
// and gives (0.6, 0.8, 0). The safe normal is zero when the squared length is below about 1e-8, so
// an offset of 1e-5 gives no input, while 1e-4 just reaches the limit and steers.
INSTANTIATE_TEST_SUITE_P(Directions, KELPlayerControllerSteering,
                         testing::Values(FSteeringCase{"AtTheTarget", FVector(0.0, 0.0, 0.0), FVector::ZeroVector},
                                         FSteeringCase{"BelowTheTolerance", FVector(1e-5, 0.0, 0.0), FVector::ZeroVector},
                                         FSteeringCase{"AtTheTolerance", FVector(1e-4, 0.0, 0.0), FVector(-1.0, 0.0, 0.0)},
                                         FSteeringCase{"UnitLengthAsItIs", FVector(-1.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0)},
                                         FSteeringCase{"Normalised", FVector(-3.0, -4.0, 0.0), FVector(3.0, 4.0, 0.0) * (1.0 / 5.0)},
                                         FSteeringCase{"UpAndDownKept", FVector(0.0, 0.0, -2.0), FVector(0.0, 0.0, 1.0)}),
                         [](const testing::TestParamInfo<FSteeringCase>& Info) { return Info.param.Name; });

TEST_F(KELPlayerController, HoldingTheButtonSteersThePawnWithoutPathfinding)
{
	Defaults->ShortPressThreshold = 0.2f;
	AddGround();
	Start();
	const FVector Start = Pawn->GetActorLocation();

	// Thirty frames are about 0.5 seconds, beyond the threshold of 0.2, so the press is long and
	// only direct steering moves the pawn.
	Click(Start + FVector(0.0, 400.0, 0.0), 30);

	const FVector Moved = Pawn->GetActorLocation() - Start;
	EXPECT_GT(Moved.Y, 100.0);
	EXPECT_NEAR(Moved.X, 0.0, 1.0);
	EXPECT_FALSE(IsPathfinding());
	EXPECT_TRUE(CursorEffects().IsEmpty());
}

TEST_F(KELPlayerController, AShortClickWalksAroundAWallToTheClickedPoint)
{
	Defaults->ShortPressThreshold = 0.2f;
	AddGround();
	// A wall across the straight line from the pawn at the origin to the goal.
	const FBox Wall = FBox(FVector(250.0, -200.0, 0.0), FVector(350.0, 200.0, 200.0));
	// SpawnBox takes a centre and half sizes, here (300, 0, 100) and (50, 200, 100).
	SpawnBox(TEXT("Wall"), Wall.GetCenter(), Wall.GetExtent());
	Start();
	const FVector Goal(600.0, 0.0, 0.0);

	Click(Goal, 1);
	ASSERT_TRUE(IsPathfinding());
	ASSERT_EQ(CursorEffects().Num(), 1);
	// The limit of 600 frames, ten seconds at 60 frames a second, ends the loop for a pawn that
	// never arrives; the check for Success then fails.
	for (int32 Frame = 0; Frame < 600 && IsPathfinding(); ++Frame)
	{
		TickFrames(1);
		const FVector Location = Pawn->GetActorLocation();
		// The comparisons are strict, so a location exactly on a face of the wall is allowed, and
		// height is not considered.
		ASSERT_FALSE(Location.X > Wall.Min.X && Location.X < Wall.Max.X && Location.Y > Wall.Min.Y && Location.Y < Wall.Max.Y)
		    << "frame " << Frame << ": the pawn is inside the wall at " << TCHAR_TO_UTF8(*Location.ToString());
	}

	EXPECT_EQ(PathFollowing()->GetLastResult(), EPathFollowingResult::Success);
	// The move may end anywhere within the acceptance radius of the path's end, and that end can
	// lie slightly off Goal because the cursor sits on whole pixels, so the bound is a little
	// wider than the radius.
	EXPECT_LT(FVector::Dist2D(Pawn->GetActorLocation(), Goal), PathFollowing()->AcceptanceRadius + 1.5);
}
