/*
 * Ties a player to input, a cursor, touches and a camera. SetPlayer creates the input objects for
 * a local player, and from then on each tick builds a stack of input components and passes it to
 * PlayerInput. Cursor and touch positions are stored in screen coordinates and turned into world
 * traces through the current view. That view comes from the camera manager, which is spawned after
 * component initialisation and released in EndPlay, with the base class's view point as fallback.
 */
#include "GameFramework/PlayerController.h"

#include "CollisionQueryParams.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

APlayerController::APlayerController()
{
	InitializeDefaults();
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void APlayerController::InitializeDefaults()
{
	bShowMouseCursor = false;
	DefaultMouseCursor = EMouseCursor::Default;
	HitResultTraceDistance = 100000.f;
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
	PrimaryActorTick.bCanEverTick = true;
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	check(InPlayer);
	// Player has to be stored before the check below, since GetLocalPlayer reads it. Other kinds
	// of player get no input objects.
	Player = InPlayer;
	InPlayer->PlayerController = this;
	if (GetLocalPlayer())
	{
		InitInputSystem();
	}
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player.Get());
}

void APlayerController::InitInputSystem()
{
	// Existing objects are kept, so setting a player again does not lose the keys recorded as
	// pressed.
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UInputSettings::GetDefaultPlayerInputClass());
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass(), TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	// Without a local player the default viewport size is reported, so callers still get usable
	// numbers.
	const FIntPoint Size =
	    LocalPlayer ? LocalPlayer->GetViewportSize() : FIntPoint(ULocalPlayer::DefaultViewportSizeX, ULocalPlayer::DefaultViewportSizeY);
	SizeX = Size.X;
	SizeY = Size.Y;
}

void APlayerController::SetMouseLocation(const int X, const int Y)
{
	MouseLocation = FVector2D(X, Y);
}

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
	if (!GetLocalPlayer())
	{
		return false;
	}
	int32 SizeX = 0;
	int32 SizeY = 0;
	GetViewportSize(SizeX, SizeY);
	// Until a mouse location has been set, the cursor counts as being in the middle of the
	// viewport: 1280 by 720 gives (640, 360).
	const FVector2D Location = MouseLocation.IsSet() ? MouseLocation.GetValue() : FVector2D(SizeX * 0.5, SizeY * 0.5);
	LocationX = float(Location.X);
	LocationY = float(Location.Y);
	return true;
}

void APlayerController::SetInputTouchState(ETouchIndex::Type FingerIndex, float LocationX, float LocationY, bool bIsCurrentlyPressed)
{
	if (FingerIndex >= 0 && FingerIndex < ETouchIndex::MAX_TOUCHES)
	{
		// One vector holds the whole state of a finger: X and Y are the position, and Z is 1 while
		// pressed and 0 otherwise. An index out of range is ignored here and reads back as not
		// pressed at the origin.
		Touches[FingerIndex] = FVector(LocationX, LocationY, bIsCurrentlyPressed ? 1.0 : 0.0);
	}
}

void APlayerController::GetInputTouchState(ETouchIndex::Type FingerIndex, float& LocationX, float& LocationY,
                                           bool& bIsCurrentlyPressed) const
{
	if (FingerIndex >= 0 && FingerIndex < ETouchIndex::MAX_TOUCHES)
	{
		LocationX = float(Touches[FingerIndex].X);
		LocationY = float(Touches[FingerIndex].Y);
		bIsCurrentlyPressed = Touches[FingerIndex].Z != 0.0;
		return;
	}
	LocationX = 0.f;
	LocationY = 0.f;
	bIsCurrentlyPressed = false;
}

bool APlayerController::GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const
{
	float X = 0.f;
	float Y = 0.f;
	// The trace runs only if there is a cursor position, because the second call is skipped when
	// the first fails.
	const bool bHit = GetMousePosition(X, Y) && GetHitResultAtScreenPosition(FVector2D(X, Y), TraceChannel, bTraceComplex, HitResult);
	if (!bHit)
	{
		// The result is cleared on a miss, so callers cannot mistake old contents or partial trace
		// data for a hit.
		HitResult = FHitResult();
	}
	return bHit;
}

bool APlayerController::GetHitResultUnderFinger(ETouchIndex::Type FingerIndex, ECollisionChannel TraceChannel, bool bTraceComplex,
                                                FHitResult& HitResult) const
{
	float X = 0.f;
	float Y = 0.f;
	bool bPressed = false;
	GetInputTouchState(FingerIndex, X, Y, bPressed);
	// A lifted finger keeps its last position in Touches, so the pressed flag has to be tested
	// before tracing.
	const bool bHit = bPressed && GetHitResultAtScreenPosition(FVector2D(X, Y), TraceChannel, bTraceComplex, HitResult);
	if (!bHit)
	{
		HitResult = FHitResult();
	}
	return bHit;
}

bool APlayerController::GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const ECollisionChannel TraceChannel,
                                                     bool bTraceComplex, FHitResult& HitResult) const
{
	FVector WorldOrigin;
	FVector WorldDirection;
	UWorld* World = GetWorld();
	if (!World || !DeprojectScreenPositionToWorld(float(ScreenPosition.X), float(ScreenPosition.Y), WorldOrigin, WorldDirection))
	{
		return false;
	}
	const FCollisionQueryParams Params(FName(TEXT("ClickableTrace")), bTraceComplex);
	// The trace is a segment that starts at the deprojected point and ends HitResultTraceDistance
	// times the direction away; anything beyond that end is not found.
	return World->LineTraceSingleByChannel(HitResult, WorldOrigin, WorldOrigin + WorldDirection * double(HitResultTraceDistance),
	                                       TraceChannel, Params);
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation, FVector& WorldDirection) const
{
	if (!GetLocalPlayer())
	{
		// Both outputs are zeroed on failure, so that callers do not read uninitialised vectors.
		WorldLocation = FVector::ZeroVector;
		WorldDirection = FVector::ZeroVector;
		return false;
	}
	FIntPoint ViewportSize;
	// The size must come from the same source that GetMousePosition uses, or cursor coordinates
	// would be mapped against a different viewport.
	GetViewportSize(ViewportSize.X, ViewportSize.Y);
	GetPlayerView().DeprojectScreenToWorld(FVector2D(ScreenX, ScreenY), ViewportSize, WorldLocation, WorldDirection);
	return true;
}

bool APlayerController::ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative) const
{
	if (!GetLocalPlayer())
	{
		// ScreenLocation is not written in this case, so check the return value before using it.
		return false;
	}
	FIntPoint ViewportSize;
	GetViewportSize(ViewportSize.X, ViewportSize.Y);
	return GetPlayerView().ProjectWorldToScreen(WorldLocation, ViewportSize, ScreenLocation);
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->GetCameraViewPoint(OutLocation, OutRotation);
		return;
	}
	Super::GetPlayerViewPoint(OutLocation, OutRotation);
}

FMinimalViewInfo APlayerController::GetPlayerView() const
{
	if (PlayerCameraManager)
	{
		return PlayerCameraManager->GetCameraView();
	}
	// Only location and rotation are filled in; the other view settings keep the defaults of
	// FMinimalViewInfo.
	FMinimalViewInfo View;
	Super::GetPlayerViewPoint(View.Location, View.Rotation);
	return View;
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input)
	{
		// Removing first means that pushing a component again moves it to the top, and that it is
		// never listed twice.
		CurrentInputStack.Remove(Input);
		CurrentInputStack.Add(Input);
	}
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	// The component is removed wherever it stands in the stack, not just from the top. Null or a
	// component that was not pushed gives false.
	return Input && CurrentInputStack.Remove(Input) > 0;
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	SpawnPlayerCameraManager();
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	// An existing camera manager is kept, so a repeated call does not spawn a second one.
	if (!World || PlayerCameraManager)
	{
		return;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	// If the configured class has been cleared, the basic camera manager is spawned instead.
	UClass* CameraClass = PlayerCameraManagerClass.Get() ? PlayerCameraManagerClass.Get() : APlayerCameraManager::StaticClass();
	PlayerCameraManager = Cast<APlayerCameraManager>(World->SpawnActor(CameraClass, nullptr, nullptr, Parameters));
	if (PlayerCameraManager)
	{
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// Input is processed ahead of the base tick, and only for a controller that has a local player
	// and is not being destroyed.
	if (GetLocalPlayer() && !IsActorBeingDestroyed())
	{
		PlayerTick(DeltaTime);
	}
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	// A delta of exactly zero is passed on as a paused game.
	TickPlayerInput(DeltaTime, DeltaTime == 0.f);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	ProcessPlayerInput(DeltaSeconds, bGamePaused);
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	if (!PlayerInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	// Walking backwards puts the component pushed last at the front, and the controller's own
	// InputComponent goes in after the loop. Pushing A and then B yields B, A, InputComponent.
	// Entries that are invalid or unregistered are skipped but stay in CurrentInputStack, so they
	// take part again once registered.
	for (int32 Index = CurrentInputStack.Num() - 1; Index >= 0; --Index)
	{
		UInputComponent* Input = CurrentInputStack[Index];
		if (IsValid(Input) && Input->IsRegistered())
		{
			InputStack.Add(Input);
		}
	}
	if (IsValid(InputComponent) && InputComponent->IsRegistered())
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The camera manager is destroyed along with the controller only when the controller itself
	// was destroyed. For other reasons, such as the end of play, just the reference is dropped.
	if (PlayerCameraManager && !PlayerCameraManager->IsActorBeingDestroyed() && EndPlayReason == EEndPlayReason::Destroyed)
	{
		PlayerCameraManager->Destroy();
	}
	PlayerCameraManager = nullptr;
	Super::EndPlay(EndPlayReason);
}
