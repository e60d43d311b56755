#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;

// Moves a scene component (by default its owner's root) with a velocity, each tick. Nothing is
// swept: a move goes where it is told, through whatever is in the way.
UCLASS(Abstract)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent();
	explicit UMovementComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(BlueprintReadWrite, Category = Velocity)
	FVector Velocity;

	// What moves; the owner's root component when the component registers and none was set.
	UPROPERTY(BlueprintReadOnly, Transient, Category = MovementComponent)
	TObjectPtr<USceneComponent> UpdatedComponent;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

	// The speed limit of this movement.
	virtual float GetMaxSpeed() const;

	// Velocity to zero.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();

	// Moves UpdatedComponent by Delta and turns it to NewRotation; false without one.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep = false);

	bool IsExceedingMaxSpeed(float MaxSpeed) const;

protected:
	virtual void OnRegister() override;
};
