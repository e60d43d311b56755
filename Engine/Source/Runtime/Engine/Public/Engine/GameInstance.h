#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/LocalPlayer.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "GameInstance.generated.h"

class APlayerController;
class UEngine;
class ULocalPlayer;
class UPackage;
class UWorld;
struct FWorldContext;

// The game's instance: lives as long as the game runs, owns the world context of its game world,
// its local players and its game-instance subsystems (created in Init, before play; deinitialised
// in Shutdown).
UCLASS(config = Game, transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	// Creates the world context and a game world named InPackageName, then calls Init.
	void InitializeStandalone(const FName InPackageName = NAME_None, UPackage* InWorldPackage = nullptr);

	// Once, when the instance starts: the subsystems are initialised, then the Init event fires.
	virtual void Init();

	// Once, before the engine exits: the Shutdown event fires, the local players are removed and the
	// subsystems deinitialised.
	virtual void Shutdown();

	// Starts play in the game world: its game mode is spawned and logs every local player in (a
	// controller and a pawn each). Call after the level is built, before the world begins play.
	virtual void StartGameInstance();
	virtual void OnStart();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

	virtual UWorld* GetWorld() const override;
	FWorldContext* GetWorldContext() const;
	UEngine* GetEngine() const;
	bool IsInitialized() const;

	// Subsystems.
	template <class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>();
	}

	template <class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const UGameInstance* GameInstance)
	{
		return GameInstance ? GameInstance->GetSubsystem<TSubsystemClass>() : nullptr;
	}

	template <class TSubsystemClass>
	TArray<TSubsystemClass*> GetSubsystemArray() const
	{
		return SubsystemCollection.GetSubsystemArray<TSubsystemClass>();
	}

	UGameInstanceSubsystem* GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const;

	// Local players. The first is made when the engine starts; a player added while the world plays
	// gets a controller at once when asked.
	ULocalPlayer* CreateInitialPlayer(FString& OutError);
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
	int32 AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId);
	bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);
	int32 GetNumLocalPlayers() const;
	ULocalPlayer* GetLocalPlayerByIndex(const int32 Index) const;
	ULocalPlayer* GetFirstGamePlayer() const;
	APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;
	const TArray<TObjectPtr<ULocalPlayer>>& GetLocalPlayers() const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	UPROPERTY()
	TArray<TObjectPtr<ULocalPlayer>> LocalPlayers;

private:
	FWorldContext* WorldContext = nullptr;
	bool bInitialized = false;
	FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
};
