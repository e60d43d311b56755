#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.h"
#include "InputTriggerDown.generated.h"

// Triggers every frame the input is actuated. A mapping without triggers behaves like this.
UCLASS(NotBlueprintable, meta = (DisplayName = "Down"))
class ENHANCEDINPUT_API UInputTriggerDown : public UInputTrigger
{
	GENERATED_BODY()
};
