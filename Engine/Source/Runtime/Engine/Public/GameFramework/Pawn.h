#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
// Each names the other in a reflected property.
#include "GameFramework/Controller.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class UPawnMovementComponent;

// Which local player takes a placed pawn over when play starts.
UENUM()
namespace EAutoReceiveInput
{
	enum Type
	{
		Disabled,
		Player0,
	};
}

// An actor a controller can possess. Movement input is gathered over a frame and handed to the
// pawn's movement component, which consumes it when it ticks.
UCLASS(config = Game, BlueprintType, Blueprintable, meta = (ShortTooltip = "A Pawn is an actor that can be controlled by players or AI."))
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();
	explicit APawn(const FObjectInitializer& ObjectInitializer);

	// A placed pawn with Player0 is possessed by the first player's controller in place of a spawned one.
	UPROPERTY(EditAnywhere, Category = Pawn)
	TEnumAsByte<EAutoReceiveInput::Type> AutoPossessPlayer;

	// Adds to this frame's movement input: WorldDirection times ScaleValue. Ignored while the
	// controller ignores movement input, unless forced.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input", meta = (Keywords = "AddInput"))
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);

	// The input gathered since it was last consumed.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetPendingMovementInputVector() const;

	// The input the movement component consumed last.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetLastMovementInputVector() const;

	// Returns the pending input and clears it; the movement component calls it once a tick.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual FVector ConsumeMovementInputVector();

	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	FVector Internal_ConsumeMovementInputVector();

	UFUNCTION(BlueprintCallable, Category = Pawn)
	AController* GetController() const;

	template <class T>
	T* GetController() const
	{
		return Cast<T>(GetController());
	}

	bool IsPlayerControlled() const;
	bool IsMoveInputIgnored() const;

	// The pawn's first movement component, or null.
	virtual UPawnMovementComponent* GetMovementComponent() const;

	// Called by the controller that takes the pawn over, and when it lets go.
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

	// Where the pawn looks from: its location and rotation.
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

	virtual void Tick(float DeltaSeconds) override;

	UPROPERTY(Transient)
	TObjectPtr<AController> Controller;

protected:
	FVector ControlInputVector;
	FVector LastControlInputVector;

private:
	void InitializeDefaults();
};
