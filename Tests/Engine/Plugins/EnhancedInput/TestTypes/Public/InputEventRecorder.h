#pragma once

#include "CoreMinimal.h"
#include "InputActionInstance.h"
#include "UObject/Object.h"
#include "InputEventRecorder.generated.h"

class UEnhancedInputComponent;
class UInputAction;

// Binds a handler to each trigger event of an action and writes down the events it receives.
UCLASS()
class UInputEventRecorder : public UObject
{
	GENERATED_BODY()

public:
	// Started, Triggered, Ongoing, Canceled and Completed, in that order.
	void BindAll(UEnhancedInputComponent* Component, const UInputAction* Action);

	// The events received since the last call, space-separated ("Started Triggered"); empty for none.
	FString TakeFrame();

	void HandleStarted() { Received.Add(TEXT("Started")); }
	void HandleTriggered(const FInputActionValue& Value) { Received.Add(Value.Get<bool>() ? TEXT("Triggered") : TEXT("Triggered(0)")); }
	void HandleOngoing(const FInputActionInstance& Instance) { Received.Add(TEXT("Ongoing")); }
	void HandleCanceled() { Received.Add(TEXT("Canceled")); }
	void HandleCompleted() { Received.Add(TEXT("Completed")); }

	TArray<FString> Received;
};
