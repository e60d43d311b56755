/*
 * Ties a running game together: its world context, its subsystems and its local players.
 * InitializeStandalone makes the context and world and then calls Init, players are added next,
 * and StartGameInstance sets the game mode and spawns each player's controller. Shutdown undoes
 * this from the players back to the subsystems. The world is always read through the context, so a
 * change of world there is seen at once.
 */
#include "Engine/GameInstance.h"

#include "EngineGlobals.h"
#include "EngineLogs.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Engine/WorldContext.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ReferenceCollector.h"

void UGameInstance::InitializeStandalone(const FName InPackageName, UPackage* InWorldPackage)
{
	UEngine* Engine = GetEngine();
	checkf(Engine, TEXT("InitializeStandalone: %s has no engine: create it with the engine as its outer"), *GetFullName());
	WorldContext = &Engine->CreateNewWorldContext(EWorldType::Game);
	WorldContext->OwningGameInstance = this;
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, InPackageName, InWorldPackage);
	World->SetGameInstance(this);
	WorldContext->SetCurrentWorld(World);
	// Comes last so that subsystems and ReceiveInit already find a world through GetWorld.
	Init();
}

void UGameInstance::Init()
{
	SubsystemCollection.Initialize(this);
	bInitialized = true;
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	// Runs first, while the players and subsystems can still be used.
	ReceiveShutdown();
	// Players first: their subsystems may still use the instance's.
	while (!LocalPlayers.IsEmpty())
	{
		// The loop ends because each call takes the player out of the list.
		RemoveLocalPlayer(LocalPlayers.Last());
	}
	SubsystemCollection.Deinitialize();
	bInitialized = false;
}

// Without a world or a game mode no player is spawned, but OnStart still runs.
void UGameInstance::StartGameInstance()
{
	UWorld* World = GetWorld();
	if (World && World->SetGameMode())
	{
		for (ULocalPlayer* Player : LocalPlayers)
		{
			World->SpawnPlayActor(Player);
		}
	}
	OnStart();
}

void UGameInstance::OnStart() {}

UWorld* UGameInstance::GetWorld() const
{
	return WorldContext ? WorldContext->World() : nullptr;
}

FWorldContext* UGameInstance::GetWorldContext() const
{
	return WorldContext;
}

UEngine* UGameInstance::GetEngine() const
{
	// An engine that owns this instance takes precedence over the global one.
	UEngine* OuterEngine = GetTypedOuter<UEngine>();
	return OuterEngine ? OuterEngine : GEngine;
}

bool UGameInstance::IsInitialized() const
{
	return bInitialized;
}

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const
{
	return SubsystemCollection.GetSubsystem(SubsystemClass);
}

ULocalPlayer* UGameInstance::CreateInitialPlayer(FString& OutError)
{
	// No controller is asked for yet; StartGameInstance spawns it once the game mode is set.
	return CreateLocalPlayer(0, OutError, false);
}

// Null means that the controller id is taken. A player refused by the game mode is still added and
// returned, with the reason in OutError.
ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController)
{
	for (ULocalPlayer* Existing : LocalPlayers)
	{
		if (Existing->GetControllerId() == ControllerId)
		{
			OutError = FString::Printf(TEXT("a local player with controller id %d already exists"), ControllerId);
			return nullptr;
		}
	}
	UObject* Outer = GetEngine() ? static_cast<UObject*>(GetEngine()) : this;
	ULocalPlayer* NewPlayer = NewObject<ULocalPlayer>(Outer);
	AddLocalPlayer(NewPlayer, ControllerId);
	UWorld* World = GetWorld();
	// Before the game mode exists the spawn is skipped without an error, and StartGameInstance
	// does it later.
	if (bSpawnPlayerController && World && World->GetAuthGameMode())
	{
		if (!World->SpawnPlayActor(NewPlayer))
		{
			OutError = TEXT("the game mode refused the new player");
		}
	}
	return NewPlayer;
}

int32 UGameInstance::AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId)
{
	if (!NewPlayer)
	{
		return INDEX_NONE;
	}
	const int32 Index = LocalPlayers.Add(NewPlayer);
	// Set before PlayerAdded, so that the player can already reach its instance there.
	NewPlayer->OwningGameInstance = this;
	NewPlayer->PlayerAdded(nullptr, ControllerId);
	return Index;
}

// Returns false for null or for a player of another instance. Later players move down one index:
// after the first of three is removed, the former second is at 0.
bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
	if (!ExistingPlayer || LocalPlayers.Find(ExistingPlayer) == INDEX_NONE)
	{
		return false;
	}
	// The link is cut on both sides, so neither object keeps pointing at the other; the controller
	// itself is not destroyed here.
	if (APlayerController* Controller = ExistingPlayer->PlayerController)
	{
		Controller->Player = nullptr;
		ExistingPlayer->PlayerController = nullptr;
	}
	ExistingPlayer->PlayerRemoved();
	LocalPlayers.Remove(ExistingPlayer);
	return true;
}

int32 UGameInstance::GetNumLocalPlayers() const
{
	return LocalPlayers.Num();
}

ULocalPlayer* UGameInstance::GetLocalPlayerByIndex(const int32 Index) const
{
	return LocalPlayers.IsValidIndex(Index) ? LocalPlayers[Index].Get() : nullptr;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
	return GetLocalPlayerByIndex(0);
}

// Skips players without a controller in this world, so the result need not belong to the first
// player.
APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* World) const
{
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (APlayerController* Controller = Player->GetPlayerController(World))
		{
			return Controller;
		}
	}
	return nullptr;
}

const TArray<TObjectPtr<ULocalPlayer>>& UGameInstance::GetLocalPlayers() const
{
	return LocalPlayers;
}

void UGameInstance::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UGameInstance* This = CastChecked<UGameInstance>(InThis);
	// The collection is a plain member that has to report its subsystems itself, to keep them from
	// being collected.
	This->SubsystemCollection.AddReferencedObjects(This, Collector);
	Super::AddReferencedObjects(InThis, Collector);
}
