/*
 * Feeds key states to the enhanced player input frame by frame and compares the trigger events
 * that reach the bindings with expected strings. A test maps keys to an action in a mapping
 * context, adds the context, and binds a recorder through an input component. InputKey then sets
 * the key, ProcessInputStack evaluates the mappings and runs the bindings, and TakeFrame hands
 * back that frame's events and clears them. Keys and actions keep their state between frames, so
 * the order of the frames in a test matters.
 */
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "EnginePrinters.h"
#include "InputAction.h"
#include "InputEventRecorder.h"
#include "InputMappingContext.h"
#include "InputTriggerHold.h"
#include "InputTriggerPressed.h"
#include "InputTriggerReleased.h"
#include "Misc/OutputDeviceCapture.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace
{
	constexpr float FrameDelta = 1.0f / 60.0f;

	class FEnhancedPlayerInputTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			PlayerInput = NewObject<UEnhancedPlayerInput>();
			Component = NewObject<UEnhancedInputComponent>();
			Recorder = NewObject<UInputEventRecorder>();
			Action = NewObject<UInputAction>();
			Context = NewObject<UInputMappingContext>();
			for (UObject* Object : {(UObject*)PlayerInput, (UObject*)Component, (UObject*)Recorder, (UObject*)Action, (UObject*)Context})
			{
				// The fixture is not a UObject, so its raw pointers do not keep these alive;
				// without the root set a garbage collection could free them in the middle of a
				// test.
				Object->AddToRoot();
			}
		}

		void TearDown() override
		{
			for (UObject* Object : {(UObject*)PlayerInput, (UObject*)Component, (UObject*)Recorder, (UObject*)Action, (UObject*)Context})
			{
				Object->RemoveFromRoot();
			}
			// Has to follow the unrooting, or the collection would keep these objects and they
			// would pile up from test to test.
			CollectGarbage();
		}

		// The key goes to bDown, the frame is processed, and the recorder's events of that frame come back.
		FString Frame(bool bDown, const FKey& Key = EKeys::LeftMouseButton)
		{
			// A held key gets a press event on every frame, not just the first, so the expected
			// strings also show that a repeated press does not start the action again.
			PlayerInput->InputKey(FInputKeyParams(Key, bDown ? IE_Pressed : IE_Released));
			PlayerInput->ProcessInputStack({Component}, FrameDelta, false);
			return Recorder->TakeFrame();
		}

		TArray<FString> Play(const TArray<bool>& Downs)
		{
			TArray<FString> Events;
			// Silent frames stay in the result as empty strings, so it has one entry per frame and
			// lines up with the expected list.
			for (bool bDown : Downs)
			{
				Events.Add(Frame(bDown));
			}
			return Events;
		}

		template <class T>
		T* MakeTrigger()
		{
			T* Trigger = NewObject<T>(Context);
			return Trigger;
		}

		UEnhancedPlayerInput* PlayerInput = nullptr;
		UEnhancedInputComponent* Component = nullptr;
		UInputEventRecorder* Recorder = nullptr;
		UInputAction* Action = nullptr;
		UInputMappingContext* Context = nullptr;
	};

	// The cases name a trigger by its kind since they are built before a fixture exists, while a
	// trigger object needs the fixture's context as its outer.
	enum class ETriggerKind
	{
		None,
		Pressed,
		Released,
		Hold,
		OneShotHold,
	};

	struct FTriggerCase
	{
		const char* Name;
		ETriggerKind Kind;
		// True puts the trigger on the action, false on the single key mapping.
		bool bOnAction;
		TArray<bool> Downs;
		TArray<FString> Expected;
	};

	class FTriggerEventTest : public FEnhancedPlayerInputTest, public testing::WithParamInterface<FTriggerCase>
	{
	protected:
		// This method hides the base class's template of the same name, which is why the calls
		// below are qualified.
		UInputTrigger* MakeTrigger(ETriggerKind Kind)
		{
			switch (Kind)
			{
				case ETriggerKind::None:
					return nullptr;
				case ETriggerKind::Pressed:
					return FEnhancedPlayerInputTest::MakeTrigger<UInputTriggerPressed>();
				case ETriggerKind::Released:
					return FEnhancedPlayerInputTest::MakeTrigger<UInputTriggerReleased>();
				case ETriggerKind::Hold:
				case ETriggerKind::OneShotHold:
				{
					UInputTriggerHold* Hold = FEnhancedPlayerInputTest::MakeTrigger<UInputTriggerHold>();
					// Three frames of 1/60 s pass it, two do not.
					Hold->HoldTimeThreshold = 0.04f;
					Hold->bIsOneShot = Kind == ETriggerKind::OneShotHold;
					return Hold;
				}
			}
			return nullptr;
		}
	};
}

TEST_P(FTriggerEventTest, EventsFollowTheTriggerStateFromFrameToFrame)
{
	const FTriggerCase& Case = GetParam();
	FEnhancedActionKeyMapping& Mapping = Context->MapKey(Action, EKeys::LeftMouseButton);
	// For None there is no trigger and both lists stay empty: the action then triggers on each
	// frame the key is down.
	if (UInputTrigger* Trigger = MakeTrigger(Case.Kind))
	{
		(Case.bOnAction ? Action->Triggers : Mapping.Triggers).Add(Trigger);
	}
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	Recorder->BindAll(Component, Action);

	EXPECT_EQ(Play(Case.Downs), Case.Expected);
}

// Each frame adds 1/60 s. In HoldLetGoEarly two frames make 0.033, short of 0.04, so the release
// cancels; in HoldLongEnough the third makes 0.05 and triggers. A one-shot hold completes on the
// fourth frame although the key is still down. Released triggers on the frame the key goes up,
// when the value is already zero, hence Triggered(0), and completes a frame later.
INSTANTIATE_TEST_SUITE_P(
    Triggers, FTriggerEventTest,
    testing::Values(
        FTriggerCase{"Down",
                     ETriggerKind::None,
                     false,
                     {true, true, true, false, false},
                     {"Started Triggered", "Triggered", "Triggered", "Completed", ""}},
        FTriggerCase{"Pressed", ETriggerKind::Pressed, false, {true, true, false}, {"Started Triggered", "Completed", ""}},
        FTriggerCase{
            "Released", ETriggerKind::Released, false, {true, true, false, false}, {"Started", "Ongoing", "Triggered(0)", "Completed"}},
        FTriggerCase{"HoldLetGoEarly", ETriggerKind::Hold, false, {true, true, false, false}, {"Started", "Ongoing", "Canceled", ""}},
        FTriggerCase{"HoldLongEnough",
                     ETriggerKind::Hold,
                     false,
                     {true, true, true, true, false},
                     {"Started", "Ongoing", "Triggered", "Triggered", "Completed"}},
        FTriggerCase{"OneShotHold",
                     ETriggerKind::OneShotHold,
                     false,
                     {true, true, true, true, false},
                     {"Started", "Ongoing", "Triggered", "Completed", ""}},
        FTriggerCase{"HoldOnTheAction", ETriggerKind::Hold, true, {true, true, false}, {"Started", "Ongoing", "Canceled"}}),
    [](const testing::TestParamInfo<FTriggerCase>& Info) { return Info.param.Name; });

TEST_F(FEnhancedPlayerInputTest, AKeyHeldWhenTheContextIsAddedWaitsForItsRelease)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	Recorder->BindAll(Component, Action);
	// Pressed before the context is added, so the first two frames stay silent: the held key is
	// ignored, then it is let go. Only the new press in the third frame acts.
	PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed));
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());

	EXPECT_EQ(Play({true, false, true}), (TArray<FString>{"", "", "Started Triggered"}));
}

TEST_F(FEnhancedPlayerInputTest, AKeyHeldWhenTheContextIsAddedActsAtOnceWhenAskedTo)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	Recorder->BindAll(Component, Action);
	PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed));
	FModifyContextOptions Options;
	Options.bIgnoreAllPressedKeysUntilRelease = false;
	PlayerInput->AddMappingContext(Context, 0, Options);

	EXPECT_EQ(Frame(true), "Started Triggered");
}

TEST_F(FEnhancedPlayerInputTest, ANullContextWarnsAndChangesNothing)
{
	UEnhancedInputLocalPlayerSubsystem* Subsystem = NewObject<UEnhancedInputLocalPlayerSubsystem>(Context);
	FOutputDeviceCapture Capture;

	Subsystem->AddMappingContext(nullptr, 0);

	EXPECT_EQ(Capture.GetFormattedLines(),
	          (TArray<FString>{
	              "LogEnhancedInput: Warning: Called AddMappingContext with a null Mapping Context! No changes have been applied."}));
}

TEST_F(FEnhancedPlayerInputTest, RemovingAContextEndsItsActions)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	Recorder->BindAll(Component, Action);

	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	EXPECT_TRUE(PlayerInput->HasMappingContext(Context));
	EXPECT_EQ(Frame(true), "Started Triggered");

	PlayerInput->RemoveMappingContext(Context, FModifyContextOptions());
	EXPECT_FALSE(PlayerInput->HasMappingContext(Context));
	// The key is still down, yet the action completes once and then falls silent, since no mapping
	// feeds it any more.
	EXPECT_EQ(Frame(true), "Completed");
	EXPECT_EQ(Frame(true), "");
}

TEST_F(FEnhancedPlayerInputTest, AConsumingActionHidesItsKeyFromLowerPriorities)
{
	UInputAction* Lower = NewObject<UInputAction>(Context);
	UInputMappingContext* LowerContext = NewObject<UInputMappingContext>(Context);
	UInputEventRecorder* LowerRecorder = NewObject<UInputEventRecorder>(Context);
	Context->MapKey(Action, EKeys::LeftMouseButton);
	LowerContext->MapKey(Lower, EKeys::LeftMouseButton);
	Recorder->BindAll(Component, Action);
	LowerRecorder->BindAll(Component, Lower);
	PlayerInput->AddMappingContext(LowerContext, 0, FModifyContextOptions());
	PlayerInput->AddMappingContext(Context, 1, FModifyContextOptions());

	EXPECT_EQ(Frame(true), "Started Triggered");
	EXPECT_EQ(LowerRecorder->TakeFrame(), "");

	// Changed with both contexts in place, and it takes effect on the next frame. The upper action
	// merely goes on, while the lower one gets the key for the first time and so starts.
	Action->bConsumeInput = false;
	EXPECT_EQ(Frame(true), "Triggered");
	EXPECT_EQ(LowerRecorder->TakeFrame(), "Started Triggered");
}

TEST_F(FEnhancedPlayerInputTest, BindingsRunInTheOrderTheyWereMade)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	// Bound in the reverse of BindAll's order. The result follows the bindings, so "Started
	// Triggered" in the other tests owes its order to BindAll.
	Component->BindAction(Action, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::HandleTriggered);
	Component->BindAction(Action, ETriggerEvent::Started, Recorder, &UInputEventRecorder::HandleStarted);

	EXPECT_EQ(Frame(true), "Triggered Started");
}

TEST_F(FEnhancedPlayerInputTest, AFingerIsAKeyOfItsOwn)
{
	Context->MapKey(Action, EKeys::TouchKeys[ETouchIndex::Touch1]);
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	Recorder->BindAll(Component, Action);

	EXPECT_EQ(Frame(true, EKeys::LeftMouseButton), "");
	EXPECT_EQ(Frame(true, EKeys::TouchKeys[ETouchIndex::Touch1]), "Started Triggered");
	EXPECT_EQ(Frame(false, EKeys::TouchKeys[ETouchIndex::Touch1]), "Completed");
}

TEST_F(FEnhancedPlayerInputTest, ABlockingComponentHidesInputFromThoseAfterIt)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	UEnhancedInputComponent* Blocking = NewObject<UEnhancedInputComponent>(Context);
	UInputEventRecorder* First = NewObject<UInputEventRecorder>(Context);
	First->BindAll(Blocking, Action);
	Recorder->BindAll(Component, Action);
	PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed));

	Blocking->bBlockInput = true;
	PlayerInput->ProcessInputStack({Blocking, Component}, FrameDelta, false);
	EXPECT_EQ(First->TakeFrame(), "Started Triggered");
	EXPECT_EQ(Recorder->TakeFrame(), "");

	// The second component gets Triggered without Started: the action's state already advanced
	// during the blocked frame, and it belongs to the player input, not to each component.
	Blocking->bBlockInput = false;
	PlayerInput->ProcessInputStack({Blocking, Component}, FrameDelta, false);
	EXPECT_EQ(First->TakeFrame(), "Triggered");
	EXPECT_EQ(Recorder->TakeFrame(), "Triggered");
}

TEST_F(FEnhancedPlayerInputTest, NoBindingRunsWhileTheGameIsPaused)
{
	Context->MapKey(Action, EKeys::LeftMouseButton);
	PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());
	Recorder->BindAll(Component, Action);
	PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed));

	PlayerInput->ProcessInputStack({Component}, FrameDelta, true);

	EXPECT_EQ(Recorder->TakeFrame(), "");
	// The action is still evaluated while paused; only the bindings are held back.
	EXPECT_EQ(PlayerInput->FindActionInstanceData(Action)->GetTriggerEvent(), ETriggerEvent::Triggered);
}
