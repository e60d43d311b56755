#pragma once

#include "CoreMinimal.h"
#include "GameWorldFixture.h"
#include "InputCoreTypes.h"
#include "InputTriggers.h"
#include "Misc/ConfigCacheIni.h"
#include "TemporaryDirectory.h"

class AKELPlayerController;
class APawn;
class UBoxComponent;
class UInputAction;
class UInputMappingContext;
class UNiagaraComponent;
class UNiagaraSystem;
class UPathFollowingComponent;

// A game of AKELGameMode whose controller's class defaults hold the assets content would give it:
// the click action on the left mouse button, the touch action on the first finger, and a cursor
// effect that outlasts the test. The input classes are those the project's Config/DefaultInput.ini
// names. Play starts when the test calls Start, after it has placed the
// level; the defaults are put back at tear-down.
class FKELPlayerControllerFixture : public FGameWorldFixture
{
protected:
	void SetUp() override;
	void TearDown() override;

	void Start();

	// Ground whose top is at height 0, reaching 1000 units from the origin each way.
	UBoxComponent* AddGround();

	// The platform's input between frames: the cursor or the first finger over a world point as the
	// player's camera sees it now, and the key going down or up.
	void MouseDown(const FVector& WorldPoint);
	void MouseUp();
	void FingerDown(const FVector& WorldPoint);
	void FingerUp();

	// Runs the controller's handlers bound to this event of the action, as the engine does when the
	// action reaches it.
	void Fire(const UInputAction* Action, ETriggerEvent Event);

	// The cursor effects alive in the world, in the order they were spawned.
	TArray<UNiagaraComponent*> CursorEffects() const;
	UPathFollowingComponent* PathFollowing() const;
	bool IsPathfinding() const;

	UInputAction* ClickAction = nullptr;
	UInputAction* TouchAction = nullptr;
	UInputMappingContext* MappingContext = nullptr;
	UNiagaraSystem* Cursor = nullptr;
	// The class defaults; a test may change them before Start.
	AKELPlayerController* Defaults = nullptr;

	AKELPlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;

private:
	FTemporaryDirectory Folder;
	FConfigCacheIni Config;
	FConfigCacheIni* PreviousConfig = nullptr;
	FString PreviousInputIni;
	FVector2D FingerPosition = FVector2D::ZeroVector;
	float SavedThreshold = 0.f;
	TArray<UObject*> Assets;
};
