#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.h"
#include "InputTriggerHold.generated.h"

// Ongoing from the press; triggers once the input has been held HoldTimeThreshold seconds, every
// frame after that unless bIsOneShot. Let go earlier, the action is canceled.
UCLASS(NotBlueprintable, meta = (DisplayName = "Hold"))
class ENHANCEDINPUT_API UInputTriggerHold : public UInputTrigger
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Config, BlueprintReadWrite, Category = "Trigger Settings", meta = (ClampMin = "0"))
	float HoldTimeThreshold = 1.0f;

	UPROPERTY(EditAnywhere, Config, BlueprintReadWrite, Category = "Trigger Settings")
	bool bIsOneShot = false;

	virtual ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;

	float GetHeldDuration() const { return HeldDuration; }

private:
	float HeldDuration = 0.0f;
	bool bTriggered = false;
};
