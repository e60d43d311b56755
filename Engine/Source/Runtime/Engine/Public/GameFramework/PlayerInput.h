#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;

// A key going down or up, as the platform reports it.
struct FInputKeyParams
{
	FInputKeyParams() = default;
	FInputKeyParams(FKey InKey, EInputEvent InEvent) : Key(InKey), Event(InEvent) {}

	FKey Key;
	EInputEvent Event = IE_Pressed;
};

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

	// The platform's key events, between frames: IE_Pressed puts the key down, IE_Released lets it
	// go. False, and nothing changes, for a key the engine does not know or another event.
	virtual bool InputKey(const FInputKeyParams& Params);

	// Whether the key is down now.
	bool IsPressed(const FKey& Key) const;

private:
	TArray<FKey> PressedKeys;
};
