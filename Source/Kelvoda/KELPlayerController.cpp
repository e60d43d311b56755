/*
 * Turns the click and touch input actions into pawn movement. SetupInputComponent binds both
 * actions: a start stops the current move, each triggered frame refreshes MoveTarget and steers
 * the pawn, and a release or cancel decides whether the press was short enough to pathfind. The
 * touch handlers wrap the mouse ones and set bTouchInput to choose the trace. Both inputs share
 * MoveTarget and PressDuration, and the duration returns to zero when a press ends.
 */
#include "KELPlayerController.h"

#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/Pawn.h"
#include "Kelvoda.h"
#include "NiagaraFunctionLibrary.h"

AKELPlayerController::AKELPlayerController()
{
	bShowMouseCursor = true;
	DefaultMouseCursor = EMouseCursor::Default;
	MoveTarget = FVector::ZeroVector;
	PressDuration = 0.f;
}

void AKELPlayerController::BeginPlay()
{
	Super::BeginPlay();
}

void AKELPlayerController::SetupInputComponent()
{
	Super::SetupInputComponent();

	// Without a local player there is no subsystem, and the mapping context is not added.
	if (UEnhancedInputLocalPlayerSubsystem* Subsystem = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GetLocalPlayer()))
	{
		FModifyContextOptions Options;
		// Keys already down when the context is added are ignored until released, so a click held
		// from before does not start a move.
		Options.bIgnoreAllPressedKeysUntilRelease = true;
		Options.bForceImmediately = false;
		Options.bNotifyUserSettings = false;
		Subsystem->AddMappingContext(DefaultMappingContext, 0, Options);
	}

	if (UEnhancedInputComponent* EnhancedInputComponent = Cast<UEnhancedInputComponent>(InputComponent))
	{
		EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Started, this,
		                                   &AKELPlayerController::HandleMoveStarted);
		EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Triggered, this,
		                                   &AKELPlayerController::HandleMoveHeld);
		EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Completed, this,
		                                   &AKELPlayerController::HandleMoveReleased);
		// A canceled press ends like a completed one; otherwise its duration would carry over into
		// the next press.
		EnhancedInputComponent->BindAction(SetDestinationClickAction, ETriggerEvent::Canceled, this,
		                                   &AKELPlayerController::HandleMoveReleased);

		EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Started, this,
		                                   &AKELPlayerController::HandleMoveStarted);
		EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Triggered, this,
		                                   &AKELPlayerController::HandleTouchHeld);
		EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Completed, this,
		                                   &AKELPlayerController::HandleTouchReleased);
		EnhancedInputComponent->BindAction(SetDestinationTouchAction, ETriggerEvent::Canceled, this,
		                                   &AKELPlayerController::HandleTouchReleased);
	}
	else
	{
		UE_LOG(LogTemplateCharacter, Error,
		       TEXT("'%s' Failed to find an Enhanced Input Component! This template is built to use the Enhanced Input system. If you "
		            "intend to use the legacy system, then you will need to update this C++ file."),
		       *GetNameSafe(this));
	}
}

void AKELPlayerController::HandleMoveStarted()
{
	// Ends a path still being followed from an earlier short press, so it does not compete with
	// this press's steering.
	StopMovement();
}

void AKELPlayerController::HandleMoveHeld()
{
	// Summing frame time keeps the duration independent of frame rate: 12 triggered frames of
	// 0.016 s give about 0.19 s.
	PressDuration += GetWorld()->GetDeltaSeconds();

	FHitResult Hit;
	bool bHitSuccessful = false;
	if (bTouchInput)
	{
		bHitSuccessful = GetHitResultUnderFinger(ETouchIndex::Touch1, ECollisionChannel::ECC_Visibility, true, Hit);
	}
	else
	{
		bHitSuccessful = GetHitResultUnderCursor(ECollisionChannel::ECC_Visibility, true, Hit);
	}
	// A trace that misses keeps the earlier target, so the pawn goes on steering toward the last
	// point hit.
	if (bHitSuccessful)
	{
		MoveTarget = Hit.Location;
	}

	APawn* ControlledPawn = GetPawn();
	if (ControlledPawn != nullptr)
	{
		// When the pawn is practically at the target, GetSafeNormal gives a zero vector, so no
		// movement is added.
		const FVector WorldDirection = (MoveTarget - ControlledPawn->GetActorLocation()).GetSafeNormal();
		ControlledPawn->AddMovementInput(WorldDirection, 1.0, false);
	}
}

void AKELPlayerController::HandleMoveReleased()
{
	// With a threshold of 0.2, a press of 0.15 s pathfinds; one of 0.5 s has already steered the
	// pawn and only resets the duration.
	if (PressDuration <= ShortPressThreshold)
	{
		UAIBlueprintHelperLibrary::SimpleMoveToLocation(this, MoveTarget);
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, FXCursor, MoveTarget, FRotator::ZeroRotator, FVector(1.f, 1.f, 1.f), true,
		                                               true, ENCPoolMethod::None, true);
	}
	PressDuration = 0.f;
}

void AKELPlayerController::HandleTouchHeld()
{
	// Must be set before the shared handler, which reads it to trace under the finger instead of
	// the cursor.
	bTouchInput = true;
	HandleMoveHeld();
}

void AKELPlayerController::HandleTouchReleased()
{
	bTouchInput = false;
	HandleMoveReleased();
}
