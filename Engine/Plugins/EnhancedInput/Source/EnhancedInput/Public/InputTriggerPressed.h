#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.h"
#include "InputTriggerPressed.generated.h"

// Triggers once, on the frame the input becomes actuated.
UCLASS(NotBlueprintable, meta = (DisplayName = "Pressed"))
class ENHANCEDINPUT_API UInputTriggerPressed : public UInputTrigger
{
	GENERATED_BODY()

public:
	virtual ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;
};
