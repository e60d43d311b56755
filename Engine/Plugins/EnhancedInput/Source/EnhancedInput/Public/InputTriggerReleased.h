#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.h"
#include "InputTriggerReleased.generated.h"

// Ongoing while the input is actuated; triggers once, on the frame it is let go.
UCLASS(NotBlueprintable, meta = (DisplayName = "Released"))
class ENHANCEDINPUT_API UInputTriggerReleased : public UInputTrigger
{
	GENERATED_BODY()

public:
	virtual ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;
};
