/*
 * Supplies a top-down view from CameraHeight above the view target. The view is worked out afresh
 * on each request, so nothing has to be updated when the target moves. InitializeFor gives the
 * controller from which target and viewport size come; without one, the camera hangs above the
 * world origin and uses the default viewport size.
 */
#include "Camera/PlayerCameraManager.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager()
{
	InitializeDefaults();
}

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void APlayerCameraManager::InitializeDefaults()
{
	DefaultFOV = 90.f;
	CameraHeight = 640.f;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
}

FMinimalViewInfo APlayerCameraManager::GetCameraView() const
{
	FMinimalViewInfo View;
	const AActor* Target = GetViewTarget();
	const FVector TargetLocation = Target ? Target->GetActorLocation() : FVector::ZeroVector;
	View.Location = TargetLocation + FVector(0.0, 0.0, CameraHeight);
	// A pitch of -90 looks straight down.
	View.Rotation = FRotator(-90.0, 0.0, 0.0);
	View.FOV = DefaultFOV;
	FIntPoint ViewportSize(ULocalPlayer::DefaultViewportSizeX, ULocalPlayer::DefaultViewportSizeY);
	if (const APlayerController* PC = PCOwner.Get())
	{
		// Replaces the default size, which serves only when there is no controller.
		PC->GetViewportSize(ViewportSize.X, ViewportSize.Y);
	}
	// A viewport without height gets a square aspect instead of a division by zero.
	View.AspectRatio = ViewportSize.Y > 0 ? float(ViewportSize.X) / float(ViewportSize.Y) : 1.f;
	return View;
}

void APlayerCameraManager::GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const
{
	const FMinimalViewInfo View = GetCameraView();
	OutCamLoc = View.Location;
	OutCamRot = View.Rotation;
}

FVector APlayerCameraManager::GetCameraLocation() const
{
	return GetCameraView().Location;
}

FRotator APlayerCameraManager::GetCameraRotation() const
{
	return GetCameraView().Rotation;
}

float APlayerCameraManager::GetFOVAngle() const
{
	return DefaultFOV;
}

AActor* APlayerCameraManager::GetViewTarget() const
{
	APlayerController* PC = PCOwner.Get();
	if (!PC)
	{
		return nullptr;
	}
	// The pawn is followed while there is one; otherwise the controller itself is the target, so
	// the view still has a location.
	if (APawn* Pawn = PC->GetPawn())
	{
		return Pawn;
	}
	return PC;
}

APlayerController* APlayerCameraManager::GetOwningPlayerController() const
{
	return PCOwner.Get();
}
