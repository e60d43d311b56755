/*
 * Links a controller to at most one pawn and holds the control rotation. Possess releases both the
 * controller's old pawn and the new pawn's old controller before OnPossess makes the link, and
 * UnPossess undoes it from both sides.
 */
#include "GameFramework/Controller.h"

#include "AI/NavigationSystemBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

AController::AController() {}

AController::AController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

// Passing null just releases the current pawn; passing the current pawn does nothing.
void AController::Possess(APawn* InPawn)
{
	if (InPawn == Pawn)
	{
		return;
	}
	if (Pawn)
	{
		UnPossess();
	}
	if (!InPawn)
	{
		return;
	}
	if (AController* OldController = InPawn->GetController())
	{
		OldController->UnPossess();
	}
	OnPossess(InPawn);
}

void AController::OnPossess(APawn* InPawn)
{
	Pawn = InPawn;
	InPawn->PossessedBy(this);
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

// Movement stops first because StopMovement needs Pawn. Pawn is cleared before the pawn is told,
// and a pawn that now answers to another controller is left alone.
void AController::OnUnPossess()
{
	StopMovement();
	APawn* OldPawn = Pawn;
	Pawn = nullptr;
	if (OldPawn && OldPawn->GetController() == this)
	{
		OldPawn->UnPossessed();
	}
}

APawn* AController::GetPawn() const
{
	return Pawn;
}

void AController::StopMovement()
{
	FNavigationSystem::StopMovement(*this);
	if (Pawn)
	{
		if (UPawnMovementComponent* Movement = Pawn->GetMovementComponent())
		{
			Movement->StopMovementImmediately();
		}
	}
}

bool AController::IsFollowingAPath() const
{
	return FNavigationSystem::IsFollowingAPath(*this);
}

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	if (Pawn)
	{
		Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
		return;
	}
	OutLocation = GetActorLocation();
	OutRotation = ControlRotation;
}

FRotator AController::GetControlRotation() const
{
	return ControlRotation;
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

// Requests are counted: after true, true, false the count is 1 and input is still ignored. Surplus
// false calls stop at 0.
void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	IgnoreMoveInput = FMath::Max(IgnoreMoveInput + (bNewMoveInput ? 1 : -1), 0);
}

bool AController::IsMoveInputIgnored() const
{
	return IgnoreMoveInput > 0;
}

bool AController::IsLocalController() const
{
	return true;
}

bool AController::IsLocalPlayerController() const
{
	return Cast<APlayerController>(this) != nullptr;
}

void AController::Destroyed()
{
	// The pawn is released before the base ends play.
	UnPossess();
	Super::Destroyed();
}
