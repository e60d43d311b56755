/*
 * Plays one resolved input event into the world's first player controller. Position goes first and
 * the key second, so whatever handles a press finds the cursor or finger already in place. Buttons
 * use both steps, fingers too, while the cursor only moves.
 */
#include "Content/TimelineInputPlayer.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

namespace
{
	void PressOrRelease(APlayerController& Controller, const FTimelineInput& Input)
	{
		// A move has no key event; for a finger, MoveFinger has already done all there is to do.
		if (Input.Event != FTimelineInput::EEvent::Moved)
		{
			const EInputEvent Event = Input.Event == FTimelineInput::EEvent::Pressed ? IE_Pressed : IE_Released;
			Controller.PlayerInput->InputKey(FInputKeyParams(Input.Key, Event));
		}
	}

	void MoveFinger(APlayerController& Controller, const FTimelineInput& Input)
	{
		const ETouchIndex::Type Finger = ETouchIndex::Type(Input.FingerIndex);
		float X = 0.f;
		float Y = 0.f;
		bool bTouching = false;
		// Reads the last position first, so a release written without one lifts the finger where
		// it was.
		Controller.GetInputTouchState(Finger, X, Y, bTouching);
		if (Input.bHasPosition)
		{
			X = float(Input.Position.X);
			Y = float(Input.Position.Y);
		}
		// Pressed and Moved both leave the finger touching; only Released ends the touch.
		Controller.SetInputTouchState(Finger, X, Y, Input.Event != FTimelineInput::EEvent::Released);
	}
}

bool FTimelineInputPlayer::Deliver(UWorld* World, const FTimelineInput& Input, FString& OutProblem)
{
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (!Controller || !Controller->PlayerInput)
	{
		OutProblem = TEXT("the level has no player to take it; input goes to the first player controller, which the game mode makes when "
		                  "play begins");
		return false;
	}
	if (Input.Device == FTimelineInput::EDevice::Finger)
	{
		MoveFinger(*Controller, Input);
	}
	else if (Input.bHasPosition)
	{
		// Reached by the cursor and by buttons with a position; the mouse location takes whole
		// pixels, so 640.6 becomes 641.
		Controller->SetMouseLocation(FMath::RoundToInt32(Input.Position.X), FMath::RoundToInt32(Input.Position.Y));
	}
	if (Input.Device != FTimelineInput::EDevice::Cursor)
	{
		PressOrRelease(*Controller, Input);
	}
	return true;
}
