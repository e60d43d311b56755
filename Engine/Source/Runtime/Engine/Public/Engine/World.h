#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/ActorSpawnParameters.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/WorldDelegates.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "TimerManager.h"
#include "World.generated.h"

class AGameModeBase;
class APlayerController;
class AWorldSettings;
class FSceneInterface;
class UGameInstance;
class ULevel;
class UPackage;
class UPlayer;

DECLARE_MULTICAST_DELEGATE(FOnWorldBeginPlay);

// A world: its persistent level with the actors, its clock, its timers and its game instance.
// A world is rooted from its creation until DestroyWorld; after that, the next garbage
// collection destroys it and everything in it.
//
// Each Tick runs, in order: the game-thread task queue, the actor and component ticks by tick
// group, the timers, the scene-capture update, the end of the frame.
UCLASS(config = Engine)
class ENGINE_API UWorld final : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Transient)
	TObjectPtr<ULevel> PersistentLevel;

	EWorldType::Type WorldType = EWorldType::None;

	// Set once the world's teardown started: nothing spawns any more.
	bool bIsTearingDown = false;

	// The renderer's scene: made with a game world, released with the world; null for other worlds,
	// whose components have nothing drawn.
	FSceneInterface* Scene = nullptr;

	// Broadcast by BeginPlay after every actor has begun play.
	FOnWorldBeginPlay OnWorldBeginPlay;

	// A new world with a persistent level, in the package given or a new transient one, named
	// WorldName or "Untitled".
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
	                           UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);

	// Begins play on every actor, once; later spawns begin play as they are spawned.
	void BeginPlay();
	bool HasBegunPlay() const;

	// One frame of DeltaSeconds.
	void Tick(ELevelTick TickType, float DeltaSeconds);
	bool IsInTick() const;

	// Ends play for every actor still playing (RemovedFromWorld), unregisters all components,
	// clears the timers. Safe to call twice.
	void CleanupWorld(bool bSessionEnded = true, bool bCleanupResources = true, UWorld* NewWorld = nullptr);

	// Cleans up, unrooted the world and marks it and everything in it as garbage.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	// Spawning: creates the actor in the level (its outer), runs its construction, registers its
	// components, initialises them and, when the world has begun play, begins play. Null, with a
	// warning in LogSpawn, for a null, abstract or non-actor class or a world being torn down.
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
	                   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	// Spawns without finishing construction; call FinishSpawning on the result.
	template <class T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr,
	                      ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined);

	// Destroys the actor: see AActor::Destroy. An actor destroyed during its own BeginPlay is
	// destroyed when its BeginPlay returns.
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	FTimerManager& GetTimerManager() const;

	// Play. SetGameMode spawns the game mode, once, of the class the world settings name (a level's
	// GameMode line), else of the project's GlobalDefaultGameMode, else AGameModeBase; false outside a
	// game world. SpawnPlayActor logs a player in through it: a controller, and a pawn possessed.
	bool SetGameMode();
	APlayerController* SpawnPlayActor(UPlayer* NewPlayer);
	AGameModeBase* GetAuthGameMode() const;

	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(GetAuthGameMode());
	}

	// The first local player's controller, or null.
	APlayerController* GetFirstPlayerController() const;

	// The persistent level's settings actor, or null when the level has none.
	AWorldSettings* GetWorldSettings() const;

	// The nearest blocking hit on the segment among the registered primitives that answer queries
	// and block TraceChannel. Primitives are tested against their own shapes (see
	// UPrimitiveComponent::LineTraceComponent); a start inside one hits it at once.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	                              const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	UGameInstance* GetGameInstance() const;

	template <class T>
	T* GetGameInstance() const;

	void SetGameInstance(UGameInstance* NewGameInstance);

	// Time of this world: advanced by each Tick before anything runs in it.
	float GetDeltaSeconds() const;
	double GetTimeSeconds() const;
	double GetUnpausedTimeSeconds() const;
	double GetRealTimeSeconds() const;
	double TimeSince(double Time) const;

	ULevel* GetCurrentLevel() const;
	const TArray<TObjectPtr<ULevel>>& GetLevels() const;
	int32 GetActorCount() const;

	FSceneInterface* GetScene() const;

	bool IsGameWorld() const;
	bool UsesGameHiddenFlags() const;
	bool AreActorsInitialized() const;

	virtual UWorld* GetWorld() const override;
	virtual void BeginDestroy() override;

private:
	friend class AActor;

	void InitializeNewWorld();
	AActor* SpawnActorChecked(UClass* Class, const FTransform& UserTransform, const FActorSpawnParameters& SpawnParameters);
	bool CanSpawn(UClass* Class) const;
	bool ResolveSpawnName(ULevel* Level, const FActorSpawnParameters& SpawnParameters, FName& OutName) const;
	void RemoveActor(AActor* Actor) const;
	void AdvanceTime(float DeltaSeconds);
	void RunTickGroups(ELevelTick TickType, float DeltaSeconds);
	void EndFrame();
	void RouteEndPlayToActors(EEndPlayReason::Type EndPlayReason);
	void ReleaseScene();
	UClass* ChooseGameModeClass() const;

	UPROPERTY(Transient)
	TArray<TObjectPtr<ULevel>> Levels;

	UPROPERTY(Transient)
	TObjectPtr<ULevel> CurrentLevel;

	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> OwningGameInstance;

	UPROPERTY(Transient)
	TObjectPtr<AGameModeBase> AuthorityGameMode;

	TUniquePtr<FTimerManager> TimerManager = MakeUnique<FTimerManager>();

	double TimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	bool bBegunPlay = false;
	bool bInTick = false;
	bool bCleanedUp = false;
};

template <class T>
T* UWorld::SpawnActor(const FActorSpawnParameters& SpawnParameters)
{
	return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
}

template <class T>
T* UWorld::SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters)
{
	return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
}

template <class T>
T* UWorld::SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters)
{
	return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
}

template <class T>
T* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters)
{
	return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
}

template <class T>
T* UWorld::SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner,
                              ESpawnActorCollisionHandlingMethod CollisionHandlingOverride)
{
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Owner = Owner;
	SpawnParameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
	SpawnParameters.bDeferConstruction = true;
	return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
}

template <class T>
T* UWorld::GetGameInstance() const
{
	return Cast<T>(GetGameInstance());
}
