#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "InputTriggers.h"

class UInputAction;

// An action as one player's input left it this frame: what it did, its value and for how long it
// has been going.
struct ENHANCEDINPUT_API FInputActionInstance
{
	FInputActionInstance() = default;
	FInputActionInstance(const UInputAction* InSourceAction, ETriggerEvent InTriggerEvent, const FInputActionValue& InValue,
	                     float InElapsedProcessedTime, float InElapsedTriggeredTime)
	    : SourceAction(InSourceAction), TriggerEvent(InTriggerEvent), Value(InValue), ElapsedProcessedTime(InElapsedProcessedTime),
	      ElapsedTriggeredTime(InElapsedTriggeredTime)
	{
	}

	const UInputAction* GetSourceAction() const { return SourceAction; }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	FInputActionValue GetValue() const { return Value; }

	// Seconds the action has been Ongoing or Triggered, and Triggered alone.
	float GetElapsedTime() const { return ElapsedProcessedTime; }
	float GetTriggeredTime() const { return ElapsedTriggeredTime; }

private:
	const UInputAction* SourceAction = nullptr;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
	FInputActionValue Value;
	float ElapsedProcessedTime = 0.0f;
	float ElapsedTriggeredTime = 0.0f;
};
