#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;

// Turns a player's raw input into the events of the components on their input stack, once a
// frame. The class is the input settings' DefaultPlayerInputClass. This base knows no key mappings
// of its own (the engine's legacy axis and action mappings are not part of this engine), so it
// delivers nothing; an input plug-in's subclass evaluates its mappings here.
UCLASS(config = Input, transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	// The stack is ordered from the component that sees input first to the last.
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);

	APlayerController* GetOuterAPlayerController() const;
};
