/*
 * Sets up a playable level around the player controller: it swaps in a private input
 * configuration, fills the controller's class defaults with assets made on the spot, and lets
 * tests send key and touch input or run bound handlers directly. Start begins play and records the
 * controller and pawn, and the input helpers need it to have run because they work through that
 * controller. They do not advance time, so the caller ticks the frames. TearDown restores the
 * global configuration and the class defaults.
 */
#include "KELPlayerControllerFixture.h"

#include "EnhancedInputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "KELGameMode.h"
#include "KELPlayerController.h"
#include "Misc/Paths.h"
#include "Navigation/PathFollowingComponent.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "UObject/UObjectIterator.h"

void FKELPlayerControllerFixture::SetUp()
{
	PreviousConfig = GConfig;
	PreviousInputIni = GInputIni;
	// Replaced before the base SetUp, so that whatever it creates already finds this
	// configuration, and put back only after the base TearDown.
	GConfig = &Config;
	GInputIni = Config.LoadBranch(TEXT("Input"), {FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini")}, Folder.Path("UserInput.ini"));
	FGameWorldFixture::SetUp();
	ClickAction = NewObject<UInputAction>(GetTransientPackageAsObject(), TEXT("IA_SetDestination_Click"));
	TouchAction = NewObject<UInputAction>(GetTransientPackageAsObject(), TEXT("IA_SetDestination_Touch"));
	MappingContext = NewObject<UInputMappingContext>(GetTransientPackageAsObject(), TEXT("IMC_Default"));
	MappingContext->MapKey(ClickAction, EKeys::LeftMouseButton);
	MappingContext->MapKey(TouchAction, EKeys::TouchKeys[ETouchIndex::Touch1]);
	Cursor = NewObject<UNiagaraSystem>(GetTransientPackageAsObject(), TEXT("FX_Cursor"));
	Cursor->Lifetime = 100.f;
	Assets = {ClickAction, TouchAction, MappingContext, Cursor};
	for (UObject* Asset : Assets)
	{
		// Rooted so that garbage collection cannot take the assets during a test; TearDown
		// releases them through the same list.
		Asset->AddToRoot();
	}
	Defaults = GetMutableDefault<AKELPlayerController>();
	// Saved because tests change the threshold on the shared class defaults. The asset fields
	// below need no saving: tear-down sets them to null, which is the value the defaults test
	// expects.
	SavedThreshold = Defaults->ShortPressThreshold;
	Defaults->DefaultMappingContext = MappingContext;
	Defaults->SetDestinationClickAction = ClickAction;
	Defaults->SetDestinationTouchAction = TouchAction;
	Defaults->FXCursor = Cursor;
	Spawn<AWorldSettings>(TEXT("WorldSettings"))->DefaultGameMode = AKELGameMode::StaticClass();
}

void FKELPlayerControllerFixture::TearDown()
{
	Defaults->ShortPressThreshold = SavedThreshold;
	Defaults->DefaultMappingContext = nullptr;
	Defaults->SetDestinationClickAction = nullptr;
	Defaults->SetDestinationTouchAction = nullptr;
	Defaults->FXCursor = nullptr;
	for (UObject* Asset : Assets)
	{
		Asset->RemoveFromRoot();
	}
	FGameWorldFixture::TearDown();
	GConfig = PreviousConfig;
	GInputIni = PreviousInputIni;
}

void FKELPlayerControllerFixture::Start()
{
	StartPlay();
	Controller = Cast<AKELPlayerController>(GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
}

UBoxComponent* FKELPlayerControllerFixture::AddGround()
{
	return SpawnBox(TEXT("Ground"), FVector(0.0, 0.0, -10.0), FVector(1000.0, 1000.0, 10.0));
}

void FKELPlayerControllerFixture::MouseDown(const FVector& WorldPoint)
{
	FVector2D Screen;
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(WorldPoint, Screen));
	// The mouse location takes whole pixels, so the point under the cursor can lie slightly off
	// WorldPoint; tests compare it with a tolerance.
	Controller->SetMouseLocation(FMath::RoundToInt(Screen.X), FMath::RoundToInt(Screen.Y));
	Controller->PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed));
}

void FKELPlayerControllerFixture::MouseUp()
{
	Controller->PlayerInput->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Released));
}

void FKELPlayerControllerFixture::FingerDown(const FVector& WorldPoint)
{
	// FingerPosition keeps the screen point so that FingerUp reports the release at the same
	// place, even if the camera has moved since.
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(WorldPoint, FingerPosition));
	Controller->SetInputTouchState(ETouchIndex::Touch1, float(FingerPosition.X), float(FingerPosition.Y), true);
	Controller->PlayerInput->InputKey(FInputKeyParams(EKeys::TouchKeys[ETouchIndex::Touch1], IE_Pressed));
}

void FKELPlayerControllerFixture::FingerUp()
{
	Controller->SetInputTouchState(ETouchIndex::Touch1, float(FingerPosition.X), float(FingerPosition.Y), false);
	Controller->PlayerInput->InputKey(FInputKeyParams(EKeys::TouchKeys[ETouchIndex::Touch1], IE_Released));
}

void FKELPlayerControllerFixture::Fire(const UInputAction* Action, ETriggerEvent Event)
{
	UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Controller->InputComponent);
	ASSERT_NE(Input, nullptr);
	for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding : Input->GetActionEventBindings())
	{
		if (Binding->GetAction() == Action && Binding->GetTriggerEvent() == Event)
		{
			// The instance is built by hand with a true value and zero times, and the action's
			// triggers are not evaluated, so a test can choose the order of events freely.
			Binding->Execute(FInputActionInstance(Action, Event, FInputActionValue(true), 0.f, 0.f));
		}
	}
}

TArray<UNiagaraComponent*> FKELPlayerControllerFixture::CursorEffects() const
{
	TArray<UNiagaraComponent*> Effects;
	for (TObjectIterator<UNiagaraComponent> It; It; ++It)
	{
		// The iterator visits objects of every world, hence the world check. Destroyed or
		// unregistered effects do not count as alive.
		if (IsValid(*It) && It->GetWorld() == World && It->GetAsset() == Cursor && It->IsRegistered())
		{
			Effects.Add(*It);
		}
	}
	return Effects;
}

UPathFollowingComponent* FKELPlayerControllerFixture::PathFollowing() const
{
	return Controller->FindComponentByClass<UPathFollowingComponent>();
}

bool FKELPlayerControllerFixture::IsPathfinding() const
{
	const UPathFollowingComponent* Component = PathFollowing();
	// A controller without a path following component counts as not pathfinding, so this may be
	// asked before a move was ever made.
	return Component && Component->GetStatus() == EPathFollowingStatus::Moving;
}
