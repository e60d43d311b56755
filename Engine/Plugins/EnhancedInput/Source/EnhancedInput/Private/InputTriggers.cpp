/*
 * Gives triggers their shared threshold test and a default state that depends on this frame's
 * value alone.
 */
#include "InputTriggers.h"

bool UInputTrigger::IsActuated(const FInputActionValue& ForValue) const
{
	// Squaring both sides saves a square root: with a threshold of 0.5, a value of 0.6 passes as
	// 0.36 >= 0.25.
	return ForValue.GetMagnitudeSq() >= ActuationThreshold * ActuationThreshold;
}

ETriggerState UInputTrigger::UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime)
{
	return IsActuated(ModifiedValue) ? ETriggerState::Triggered : ETriggerState::None;
}
