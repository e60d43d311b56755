#include "InputTriggerHold.h"

ETriggerState UInputTriggerHold::UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime)
{
	if (!IsActuated(ModifiedValue))
	{
		HeldDuration = 0.0f;
		bTriggered = false;
		return ETriggerState::None;
	}
	HeldDuration += DeltaTime;
	const bool bFirstTrigger = !bTriggered;
	bTriggered = HeldDuration >= HoldTimeThreshold;
	if (!bTriggered)
	{
		return ETriggerState::Ongoing;
	}
	// A one-shot hold completes after its one trigger, though the input stays down.
	return bFirstTrigger || !bIsOneShot ? ETriggerState::Triggered : ETriggerState::None;
}
