/*
 * Connects a movement component to the pawn that owns it. Input vectors live on the pawn, so the
 * input methods forward there and yield zero if the owner is no pawn. A requested velocity is kept
 * here instead, until it is consumed or movement stops.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent() {}

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UPawnMovementComponent::OnRegister()
{
	Super::OnRegister();
	// Input added before registration is dropped, because PawnOwner is resolved here.
	PawnOwner = Cast<APawn>(GetOwner());
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner)
	{
		PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner ? PawnOwner->GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	return PawnOwner ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}

void UPawnMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	// Forcing full speed keeps only the direction: (3,4,0) with a maximum of 10 becomes (6,8,0).
	RequestedVelocity = bForceMaxSpeed ? MoveVelocity.GetSafeNormal() * double(GetMaxSpeed()) : MoveVelocity;
}

void UPawnMovementComponent::StopMovementImmediately()
{
	Super::StopMovementImmediately();
	RequestedVelocity.Reset();
}

bool UPawnMovementComponent::ConsumeRequestedVelocity(FVector& OutVelocity)
{
	// A request for zero velocity still counts as set. Without a request OutVelocity is left
	// untouched.
	if (!RequestedVelocity.IsSet())
	{
		return false;
	}
	OutVelocity = RequestedVelocity.GetValue();
	RequestedVelocity.Reset();
	return true;
}

APawn* UPawnMovementComponent::GetPawnOwner() const
{
	return PawnOwner;
}
