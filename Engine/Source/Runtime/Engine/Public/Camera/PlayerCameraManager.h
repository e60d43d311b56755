#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;

// The camera of one player: a top-down view that looks straight down at its view target (the
// controller's pawn, else the controller) from CameraHeight above it. On the screen, world +Y is
// to the right and world +X is up. At the defaults (90 degrees across a 1280-pixel screen, 640
// units above), one pixel is one world unit at the view target's height.
UCLASS(NotPlaceable, transient, BlueprintType, Blueprintable)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()

public:
	APlayerCameraManager();
	explicit APlayerCameraManager(const FObjectInitializer& ObjectInitializer);

	// Horizontal field of view, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = PlayerCameraManager)
	float DefaultFOV;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = PlayerCameraManager)
	float CameraHeight;

	virtual void InitializeFor(APlayerController* PC);

	// What the camera sees now, computed from where the view target is at the moment of the call.
	FMinimalViewInfo GetCameraView() const;

	void GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const;
	FVector GetCameraLocation() const;
	FRotator GetCameraRotation() const;
	float GetFOVAngle() const;

	AActor* GetViewTarget() const;

	APlayerController* GetOwningPlayerController() const;

private:
	void InitializeDefaults();

	// Weak: the controller destroys its camera at the end of play, but the camera may be collected later.
	TWeakObjectPtr<APlayerController> PCOwner;
};
