#pragma once

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "PawnMovementComponent.generated.h"

class APawn;

// The movement of a pawn: it turns the pawn's gathered movement input into motion.
UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent();
	explicit UPawnMovementComponent(const FObjectInitializer& ObjectInitializer);

	// Adds to the owning pawn's pending input.
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector GetLastInputVector() const;

	// Returns the pending input and clears it.
	virtual FVector ConsumeInputVector();

	APawn* GetPawnOwner() const;

	// Path following asks for this velocity on the current frame; the movement uses it in place of
	// its input's acceleration, once.
	virtual void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed);
	virtual void StopMovementImmediately() override;

protected:
	virtual void OnRegister() override;

	UPROPERTY(Transient)
	TObjectPtr<APawn> PawnOwner;

	// Takes the velocity requested for this frame, if any.
	bool ConsumeRequestedVelocity(FVector& OutVelocity);

private:
	TOptional<FVector> RequestedVelocity;
};
