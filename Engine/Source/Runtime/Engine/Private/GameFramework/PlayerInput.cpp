/*
 * Keeps a list of the keys held down, fed by press and release events and searched by IsPressed.
 */
#include "GameFramework/PlayerInput.h"

#include "GameFramework/PlayerController.h"

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused) {}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}

bool UPlayerInput::InputKey(const FInputKeyParams& Params)
{
	if (!Params.Key.IsValid())
	{
		return false;
	}
	if (Params.Event == IE_Pressed)
	{
		// Repeated presses leave a single entry, so one release is enough to clear the key.
		PressedKeys.AddUnique(Params.Key);
		return true;
	}
	if (Params.Event == IE_Released)
	{
		PressedKeys.Remove(Params.Key);
		return true;
	}
	// Other event kinds leave the list alone and are reported as not handled.
	return false;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	return PressedKeys.Contains(Key);
}
