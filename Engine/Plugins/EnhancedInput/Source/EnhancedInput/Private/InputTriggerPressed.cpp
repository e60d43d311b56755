/*
 * Compares this frame's value with LastValue, so an input held down triggers on its first actuated
 * frame alone.
 */
#include "InputTriggerPressed.h"

ETriggerState UInputTriggerPressed::UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime)
{
	return IsActuated(ModifiedValue) && !IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}
