#pragma once

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/EngineTypes.h"
// Each names the other in a reflected property.
#include "Engine/Player.h"
#include "GameFramework/PlayerInput.h"
#include "Engine/HitResult.h"
#include "GameFramework/Controller.h"
#include "GenericPlatform/ICursor.h"
#include "InputCoreTypes.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class ULocalPlayer;
class UPlayer;
class UPlayerInput;

// The controller of a human player: it receives the player's input, looks through the player's
// camera and traces what lies under the pointer or a finger.
//
// Pointer and touch state. The platform (here, whatever plays the input: the level's timeline or a
// test) writes it and input handlers read it, all on the game thread:
//   SetMouseLocation / GetMousePosition     the mouse pointer, in pixels of the player's screen
//                                            (X right, Y down); it starts at the screen's centre;
//   SetInputTouchState / GetInputTouchState each finger's position and whether it touches.
// Each frame the controller's tick hands its input stack to PlayerInput (ProcessInputStack), which
// turns key events into the bound actions; the keys themselves belong to the input plug-in.
UCLASS(config = Game, BlueprintType, Blueprintable, NotPlaceable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(Transient)
	TObjectPtr<UPlayer> Player;

	// Made by SetupInputComponent of the class the input settings name.
	UPROPERTY(Transient)
	TObjectPtr<UInputComponent> InputComponent;

	UPROPERTY(Transient)
	TObjectPtr<UPlayerInput> PlayerInput;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	bool bShowMouseCursor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	TEnumAsByte<EMouseCursor::Type> DefaultMouseCursor;

	// How far the pointer and finger traces reach.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	float HitResultTraceDistance;

	UPROPERTY(EditAnywhere, Category = PlayerController)
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	UPROPERTY(Transient, BlueprintReadOnly, Category = PlayerController)
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;

	// Gives the controller its player; a local player's controller then sets its input up.
	virtual void SetPlayer(UPlayer* InPlayer);

	ULocalPlayer* GetLocalPlayer() const;

	// Creates PlayerInput of the input settings' class and runs SetupInputComponent.
	virtual void InitInputSystem();

	// The player's screen, in pixels.
	void GetViewportSize(int32& SizeX, int32& SizeY) const;

	// Pointer and touch state (see the class comment).
	void SetMouseLocation(const int X, const int Y);
	bool GetMousePosition(float& LocationX, float& LocationY) const;
	void SetInputTouchState(ETouchIndex::Type FingerIndex, float LocationX, float LocationY, bool bIsCurrentlyPressed);
	void GetInputTouchState(ETouchIndex::Type FingerIndex, float& LocationX, float& LocationY, bool& bIsCurrentlyPressed) const;

	// Traces along the ray through the pointer, a pressed finger or a screen position. False, with a
	// fresh result, when there is no pointer, the finger does not touch or nothing blocks the channel.
	bool GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;
	bool GetHitResultUnderFinger(ETouchIndex::Type FingerIndex, ECollisionChannel TraceChannel, bool bTraceComplex,
	                             FHitResult& HitResult) const;
	bool GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const ECollisionChannel TraceChannel, bool bTraceComplex,
	                                  FHitResult& HitResult) const;

	// The world ray through a screen position, and the screen position of a world location, in the
	// player's current view. False without a local player (or, projecting, behind the camera).
	bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const;
	bool ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative = false) const;

	// The player's view: the camera manager's, else the controller's own.
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

	// The player's full view (location, rotation, field of view) as the camera sees it now.
	FMinimalViewInfo GetPlayerView() const;

	// Components pushed here get input before InputComponent, the last pushed first.
	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);

	virtual void PostInitializeComponents() override;
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Once a frame, before the actor's own Tick: the player's input.
	virtual void PlayerTick(float DeltaTime);

protected:
	// Creates InputComponent when there is none, of the class the input settings name, and registers
	// it; subclasses bind their input here after calling the base.
	virtual void SetupInputComponent();

	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);

	// The components that receive input, the first to see it first.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

	virtual void SpawnPlayerCameraManager();

private:
	void InitializeDefaults();

	UPROPERTY(Transient)
	TArray<TObjectPtr<UInputComponent>> CurrentInputStack;

	TOptional<FVector2D> MouseLocation;

	// X and Y in pixels, Z 1 while the finger touches.
	FVector Touches[ETouchIndex::MAX_TOUCHES];
};
