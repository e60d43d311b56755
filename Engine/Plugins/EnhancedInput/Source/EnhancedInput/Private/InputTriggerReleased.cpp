/*
 * Triggers when LastValue was actuated and this frame's value is not; an input at rest in both
 * gives None.
 */
#include "InputTriggerReleased.h"

ETriggerState UInputTriggerReleased::UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime)
{
	if (IsActuated(ModifiedValue))
	{
		return ETriggerState::Ongoing;
	}
	return IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}
