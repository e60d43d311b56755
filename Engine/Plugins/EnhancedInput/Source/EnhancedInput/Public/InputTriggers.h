#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "UObject/Object.h"
#include "InputTriggers.generated.h"

class UEnhancedPlayerInput;

// Where a trigger stands after this frame's value.
UENUM()
enum class ETriggerState : uint8
{
	// Not actuated, or its conditions not begun.
	None,
	// Actuated, its conditions not yet met (a hold not yet long enough).
	Ongoing,
	// Its conditions met.
	Triggered,
};

// What an action did this frame, from its trigger state last frame to this one:
// None to Ongoing is Started; None to Triggered is Started and Triggered; Triggered to Triggered
// and Ongoing to Triggered are Triggered; Ongoing or Triggered to Ongoing is Ongoing; Ongoing to
// None is Canceled; Triggered to None is Completed. The values are bits, as the engine's are.
UENUM(BlueprintType)
enum class ETriggerEvent : uint8
{
	None = 0,
	Triggered = 1,
	Started = 2,
	Ongoing = 4,
	Canceled = 8,
	Completed = 16,
};

// Decides from an action's value, frame by frame, when it triggers. Content makes triggers as
// assets of a concrete subclass; each player works on its own copy, since a trigger remembers
// the last frame.
UCLASS(Abstract, EditInlineNew, Blueprintable, config = Input)
class ENHANCEDINPUT_API UInputTrigger : public UObject
{
	GENERATED_BODY()

public:
	// A value of at least this magnitude actuates the trigger.
	UPROPERTY(EditAnywhere, Config, BlueprintReadWrite, Category = "Trigger Settings")
	float ActuationThreshold = 0.5f;

	bool IsActuated(const FInputActionValue& ForValue) const;

	// The state after this frame's value; the caller records the value as LastValue afterwards.
	virtual ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime);

	// The value of the previous frame.
	FInputActionValue LastValue;
};
