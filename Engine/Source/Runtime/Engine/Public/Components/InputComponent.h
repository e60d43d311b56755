#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

// The component a player controller routes the player's input to. The player controller makes one
// of the class the input settings name (DefaultInputComponentClass); binding kinds derive from it.
// A component on the player's input stack receives input while it is registered and not blocked.
UCLASS(transient, config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent();
	explicit UInputComponent(const FObjectInitializer& ObjectInitializer);

	// Higher priorities come first on the input stack.
	int32 Priority;

	// Components below this one on the stack get no input.
	bool bBlockInput;
};
