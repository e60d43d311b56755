#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "FloatingPawnMovement.generated.h"

// Flying movement without gravity: the pawn's input accelerates it up to MaxSpeed in the input's
// direction (the input's length, at most 1, scales the limit); without input it brakes at
// Deceleration. A path-following velocity requested for the frame replaces all that. It ticks
// after the controllers' input and path following of the frame.
UCLASS(ClassGroup = Movement, meta = (BlueprintSpawnableComponent))
class ENGINE_API UFloatingPawnMovement : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UFloatingPawnMovement();
	explicit UFloatingPawnMovement(const FObjectInitializer& ObjectInitializer);

	// Units a second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = FloatingPawnMovement)
	float MaxSpeed;

	// Units a second squared, while there is input.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = FloatingPawnMovement)
	float Acceleration;

	// Units a second squared, while there is none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = FloatingPawnMovement)
	float Deceleration;

	// How much faster than plain acceleration the velocity turns toward a new input direction.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = FloatingPawnMovement)
	float TurningBoost;

	virtual float GetMaxSpeed() const override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	// Turns the pending input into this frame's velocity and consumes it.
	virtual void ApplyControlInputToVelocity(float DeltaTime);

private:
	void InitializeDefaults();
};
