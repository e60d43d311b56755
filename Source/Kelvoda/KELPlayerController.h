#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "NiagaraSystem.h"
#include "KELPlayerController.generated.h"

// Moves the player's pawn toward what the mouse or the first finger points at: held, the pawn
// steers toward it frame by frame; pressed briefly, the pawn pathfinds there and the cursor effect
// plays at the spot.
UCLASS()
class AKELPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AKELPlayerController();

	// A press held at most this many seconds is a short press.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	float ShortPressThreshold;

	// Spawned where a short press sends the pawn.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	UNiagaraSystem* FXCursor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	UInputMappingContext* DefaultMappingContext;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	UInputAction* SetDestinationClickAction;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	UInputAction* SetDestinationTouchAction;

protected:
	virtual void BeginPlay() override;
	virtual void SetupInputComponent() override;

private:
	void HandleMoveStarted();
	void HandleMoveHeld();
	void HandleMoveReleased();
	void HandleTouchHeld();
	void HandleTouchReleased();

	// The last point hit under the cursor or finger; kept across presses.
	FVector MoveTarget;
	bool bTouchInput;
	// Summed over the Triggered frames of the current press.
	float PressDuration;
};
