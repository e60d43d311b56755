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

protected:
	virtual void OnRegister() override;

	UPROPERTY(Transient)
	TObjectPtr<APawn> PawnOwner;
};
