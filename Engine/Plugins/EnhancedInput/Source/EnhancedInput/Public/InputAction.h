#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "UObject/Object.h"
#include "InputAction.generated.h"

// Something the player does (move, jump), independent of the keys that do it: mapping contexts
// map keys to actions, input components bind handlers to an action's trigger events.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UObject
{
	GENERATED_BODY()

public:
	// Keys that trigger this action are not seen by actions of lower-priority mappings.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Action")
	bool bConsumeInput = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Action")
	EInputActionValueType ValueType = EInputActionValueType::Boolean;

	// Applied to the action's value after the mappings' own triggers.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Action")
	TArray<TObjectPtr<UInputTrigger>> Triggers;
};
