/*
 * Moves one scene component on behalf of its owner. Registration picks the component,
 * MoveUpdatedComponent shifts it, and Velocity is only tested against a limit or cleared here.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

UMovementComponent::UMovementComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	// A component chosen before registration is kept; otherwise the owner's root is taken.
	if (!UpdatedComponent && GetOwner())
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

float UMovementComponent::GetMaxSpeed() const
{
	return 0.f;
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep)
{
	if (!UpdatedComponent)
	{
		return false;
	}
	// Delta is a world-space offset, while NewRotation replaces the old rotation outright.
	UpdatedComponent->SetWorldLocationAndRotation(UpdatedComponent->GetComponentLocation() + Delta, NewRotation);
	return true;
}

bool UMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
	MaxSpeed = FMath::Max(0.f, MaxSpeed);
	// A small margin, so that a velocity clamped to the limit does not count as over it.
	const double OverVelocityPercent = 1.01;
	// Comparing squares saves a square root. With MaxSpeed 600 the limit is 606, so a speed of 605
	// does not count as exceeding.
	return Velocity.SizeSquared() > FMath::Square(double(MaxSpeed) * OverVelocityPercent);
}
