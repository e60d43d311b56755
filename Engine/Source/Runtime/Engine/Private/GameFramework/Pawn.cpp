/*
 * Gathers movement input for a pawn until something consumes it. Input adds up in
 * ControlInputVector, by way of the movement component if there is one and directly otherwise;
 * both routes end in the same Internal_ methods. The controller set by PossessedBy decides whether
 * input is currently ignored.
 */
#include "GameFramework/Pawn.h"

#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn()
{
	InitializeDefaults();
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void APawn::InitializeDefaults()
{
	AutoPossessPlayer = EAutoReceiveInput::Disabled;
	PrimaryActorTick.bCanEverTick = true;
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (UPawnMovementComponent* Movement = GetMovementComponent())
	{
		Movement->AddInputVector(WorldDirection * ScaleValue, bForce);
	}
	else
	{
		Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
	}
}

FVector APawn::GetPendingMovementInputVector() const
{
	return ControlInputVector;
}

FVector APawn::GetLastMovementInputVector() const
{
	return LastControlInputVector;
}

FVector APawn::ConsumeMovementInputVector()
{
	if (UPawnMovementComponent* Movement = GetMovementComponent())
	{
		return Movement->ConsumeInputVector();
	}
	return Internal_ConsumeMovementInputVector();
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	// Forced input gets through even while the controller ignores movement. A pawn without a
	// controller ignores nothing.
	if (bForce || !IsMoveInputIgnored())
	{
		ControlInputVector += WorldAccel;
	}
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
	// The sum must be saved before it is cleared. Inputs (1,0,0) and (0,1,0) come back as (1,1,0),
	// not normalised; a second call without new input returns zero and also zeroes the last
	// vector.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

AController* APawn::GetController() const
{
	return Controller;
}

bool APawn::IsPlayerControlled() const
{
	// Casting a null controller gives null, so an unpossessed pawn reports false.
	return Cast<APlayerController>(Controller.Get()) != nullptr;
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller && Controller->IsMoveInputIgnored();
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

void APawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
