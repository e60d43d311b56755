/*
 * Brings a player into the world. Login spawns a player controller and attaches the player to it;
 * PostLogin then has RestartPlayer find or spawn a pawn for that controller to possess. The
 * virtual-looking steps in between choose the start spot and the pawn class, with the defaults set
 * at construction.
 */
#include "GameFramework/GameModeBase.h"

#include "EngineLogs.h"
#include "EngineUtils.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

AGameModeBase::AGameModeBase()
{
	InitializeDefaults();
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void AGameModeBase::InitializeDefaults()
{
	PlayerControllerClass = APlayerController::StaticClass();
	DefaultPawnClass = ADefaultPawn::StaticClass();
}

// On failure it fills ErrorMessage and returns null, leaving the player's controller as it was.
APlayerController* AGameModeBase::Login(UPlayer* NewPlayer, FString& ErrorMessage)
{
	APlayerController* NewPlayerController = SpawnPlayerController();
	if (!NewPlayerController)
	{
		ErrorMessage = FString::Printf(TEXT("%s could not spawn a player controller of class %s"), *GetName(),
		                               PlayerControllerClass.Get() ? *PlayerControllerClass.Get()->GetName() : TEXT("None"));
		return nullptr;
	}
	NewPlayer->SwitchController(NewPlayerController);
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController()
{
	FActorSpawnParameters Parameters;
	Parameters.ObjectFlags = RF_Transient;
	// A cleared class setting falls back to the base player controller.
	UClass* ControllerClass = PlayerControllerClass.Get() ? PlayerControllerClass.Get() : APlayerController::StaticClass();
	return Cast<APlayerController>(GetWorld()->SpawnActor(ControllerClass, nullptr, nullptr, Parameters));
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	RestartPlayer(NewPlayer);
}

// A waiting pawn placed in the world is preferred, but only for player controllers. If spawning
// fails as well, the controller simply goes without a pawn.
void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	APawn* Pawn = Cast<APlayerController>(NewPlayer) ? FindAutoPossessPawn() : nullptr;
	if (!Pawn)
	{
		Pawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer));
	}
	if (Pawn)
	{
		NewPlayer->Possess(Pawn);
	}
}

// Takes the first free pawn marked for Player0; one that already has a controller is passed over.
APawn* AGameModeBase::FindAutoPossessPawn() const
{
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		if (It->AutoPossessPlayer == EAutoReceiveInput::Player0 && !It->GetController())
		{
			return *It;
		}
	}
	return nullptr;
}

// Returns the first start found, or null, in which case the pawn is spawned with an identity
// transform.
AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
	TActorIterator<APlayerStart> It(GetWorld());
	return It ? *It : nullptr;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
	return DefaultPawnClass.Get();
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	if (!PawnClass)
	{
		return nullptr;
	}
	FTransform SpawnTransform;
	if (StartSpot)
	{
		SpawnTransform.SetLocation(StartSpot->GetActorLocation());
		// Only yaw is kept: a start with pitch 30 and yaw 90 gives (0, 90, 0), so the pawn stands
		// upright.
		SpawnTransform.SetRotation(FRotator(0.0, StartSpot->GetActorRotation().Yaw, 0.0).Quaternion());
	}
	FActorSpawnParameters Parameters;
	Parameters.ObjectFlags = RF_Transient;
	APawn* Pawn = Cast<APawn>(GetWorld()->SpawnActor(PawnClass, &SpawnTransform, Parameters));
	if (!Pawn)
	{
		UE_LOG(LogGameMode, Warning, TEXT("%s: could not spawn a pawn of class %s for %s"), *GetName(), *PawnClass->GetName(),
		       *NewPlayer->GetName());
		return nullptr;
	}
	// A pawn without a root sits at the origin whatever the start spot says.
	if (Pawn->GetRootComponent())
	{
		Pawn->SetActorTransform(SpawnTransform);
	}
	return Pawn;
}
