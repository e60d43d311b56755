/*
 * Creates worlds, runs their frames and tears them down, and spawns, finds and destroys the actors
 * in their levels. CreateWorld sets up the persistent level, BeginPlay starts the actors already
 * present, and Tick advances time before tick groups, timers and rendering. All of this shares the
 * levels' actor lists: destroying an actor only nulls its slot, and EndFrame closes the gaps.
 * DestroyWorld runs CleanupWorld first, so actors end play and leave the scene before it is
 * released.
 */
#include "Engine/World.h"

#include "Async/TaskGraphInterfaces.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "EngineGlobals.h"
#include "EngineLogs.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "GameMapsSettings.h"
#include "Components/PrimitiveComponent.h"
#include "Rendering/Scene.h"
#include "Rendering/WorldRenderUpdate.h"
#include "UObject/Package.h"

namespace
{
	// Worlds without a package of their own get a fresh transient one each.
	UPackage* CreateWorldPackage()
	{
		// Shared by all calls, so successive packages are /Temp/Untitled_0, /Temp/Untitled_1 and
		// so on.
		static int32 NextIndex = 0;
		const FString PackageName = FString::Printf(TEXT("/Temp/Untitled_%d"), NextIndex++);
		return CreatePackage(*PackageName);
	}

	// The groups run in the order listed here. A group missing from the list would never tick.
	const ETickingGroup TickGroupOrder[] = {
	    TG_PrePhysics,  TG_StartPhysics,   TG_DuringPhysics, TG_EndPhysics,
	    TG_PostPhysics, TG_PostUpdateWork, TG_LastDemotable, TG_NewlySpawned,
	};
}

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage,
                            bool bAddToRoot)
{
	UPackage* WorldPackage = InWorldPackage ? InWorldPackage : CreateWorldPackage();
	const FName NewWorldName = WorldName != NAME_None ? WorldName : FName(TEXT("Untitled"));
	UWorld* NewWorld = NewObject<UWorld>(WorldPackage, NewWorldName);
	// Must precede InitializeNewWorld, which reads the type to decide whether the world gets a
	// scene.
	NewWorld->WorldType = InWorldType;
	NewWorld->InitializeNewWorld();
	if (bAddToRoot)
	{
		// A rooted world survives garbage collection until DestroyWorld takes it off the root
		// again.
		NewWorld->AddToRoot();
	}
	if (bInformEngineOfWorld && GEngine)
	{
		GEngine->WorldAdded(NewWorld);
	}
	FWorldDelegates::OnPostWorldCreation.Broadcast(NewWorld);
	return NewWorld;
}

void UWorld::InitializeNewWorld()
{
	PersistentLevel = NewObject<ULevel>(this, FName(TEXT("PersistentLevel")));
	PersistentLevel->OwningWorld = this;
	Levels.Add(PersistentLevel);
	CurrentLevel = PersistentLevel;
	// Other world types keep a null Scene, so users of GetScene must allow for that.
	if (IsGameWorld())
	{
		Scene = new FScene(this);
	}
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set first: actors spawned by a BeginPlay begin play as they spawn and are skipped below.
	bBegunPlay = true;
	for (ULevel* Level : Levels)
	{
		// Walks by index and reads the count each time, because a BeginPlay that spawns an actor
		// can grow and move the array.
		for (int32 Index = 0; Index < Level->Actors.Num(); ++Index)
		{
			AActor* Actor = Level->Actors[Index];
			if (Actor && !Actor->HasActorBegunPlay())
			{
				Actor->DispatchBeginPlay();
			}
		}
	}
	OnWorldBeginPlay.Broadcast();
}

bool UWorld::HasBegunPlay() const
{
	return bBegunPlay;
}

// Runs one frame in a fixed order. With LEVELTICK_TimeOnly the clocks, queued tasks, delegates,
// rendering and end of frame still run, but tick groups and timers do not.
void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	checkf(IsInGameThread(), TEXT("UWorld::Tick of %s called outside the game thread"), *GetName());
	checkf(!bInTick, TEXT("UWorld::Tick of %s called from inside its own tick"), *GetName());
	bInTick = true;
	FWorldDelegates::OnWorldTickStart.Broadcast(this, TickType, DeltaSeconds);
	// Comes after the start delegate, whose listeners therefore still see the previous frame's
	// time.
	AdvanceTime(DeltaSeconds);
	// Work queued for the game thread finishes before any actor ticks in this frame.
	FTaskGraphInterface::Get().ProcessThreadUntilIdle(ENamedThreads::GameThread);
	if (TickType != LEVELTICK_TimeOnly)
	{
		RunTickGroups(TickType, DeltaSeconds);
	}
	FWorldDelegates::OnWorldPostActorTick.Broadcast(this, TickType, DeltaSeconds);
	if (TickType != LEVELTICK_TimeOnly)
	{
		TimerManager->Tick(DeltaSeconds);
	}
	// Follows the ticks and timers, so the renderer gets the state they leave behind.
	UpdateWorldRendering(this);
	FWorldDelegates::OnWorldSceneCaptureUpdate.Broadcast(this, TickType, DeltaSeconds);
	EndFrame();
	bInTick = false;
}

bool UWorld::IsInTick() const
{
	return bInTick;
}

void UWorld::AdvanceTime(float DeltaSeconds)
{
	DeltaTimeSeconds = DeltaSeconds;
	TimeSeconds += DeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds;
	RealTimeSeconds += DeltaSeconds;
}

// Groups form the outer loop: every level finishes TG_PrePhysics before any level starts
// TG_StartPhysics, so the order of groups holds across levels.
void UWorld::RunTickGroups(ELevelTick TickType, float DeltaSeconds)
{
	for (ETickingGroup Group : TickGroupOrder)
	{
		// Indexed, so the walk survives a tick that changes the list of levels.
		for (int32 Index = 0; Index < Levels.Num(); ++Index)
		{
			Levels[Index]->RunTickGroup(Group, DeltaSeconds, TimeSeconds, TickType);
		}
	}
}

void UWorld::EndFrame()
{
	// Compacting moves actors to lower slots, so it waits until the frame's tick groups are over.
	for (ULevel* Level : Levels)
	{
		Level->CompactActors();
	}
	++GFrameCounter;
	++GFrameNumber;
}

// Ends play, unregisters components, clears timers and then tells listeners. It does its work once
// per world; later calls return at once.
void UWorld::CleanupWorld(bool bSessionEnded, bool bCleanupResources, UWorld* NewWorld)
{
	if (bCleanedUp)
	{
		return;
	}
	// Set before any actor code runs, so a call back into CleanupWorld from an EndPlay does
	// nothing.
	bCleanedUp = true;
	// From here on CanSpawn refuses, which keeps an EndPlay from adding actors to a dying world.
	bIsTearingDown = true;
	// Comes before the unregistration below, so actors end play with their components still in
	// place.
	RouteEndPlayToActors(EEndPlayReason::RemovedFromWorld);
	for (ULevel* Level : Levels)
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor)
			{
				Actor->UnregisterAllComponents();
			}
		}
	}
	// After EndPlay, so timers started there are dropped as well.
	TimerManager->ClearAllTimers();
	FWorldDelegates::OnWorldCleanup.Broadcast(this, bSessionEnded, bCleanupResources);
}

void UWorld::RouteEndPlayToActors(EEndPlayReason::Type EndPlayReason)
{
	for (ULevel* Level : Levels)
	{
		// A copy, because an EndPlay may change the level's list. Since the copy can still name an
		// actor destroyed earlier in the loop, each one is tested with IsValid at its turn.
		const TArray<TObjectPtr<AActor>> Actors = Level->Actors;
		for (AActor* Actor : Actors)
		{
			if (IsValid(Actor))
			{
				Actor->RouteEndPlay(EndPlayReason);
			}
		}
	}
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	CleanupWorld(true, true, NewWorld);
	// Every component has left the scene with CleanupWorld's unregistration.
	ReleaseScene();
	FWorldDelegates::OnPreWorldFinishDestroy.Broadcast(this);
	// The engine forgets the world in any case: a context must not keep a destroyed world.
	if (GEngine)
	{
		GEngine->WorldDestroyed(this);
	}
	// A rooted object would be kept by the garbage collector.
	RemoveFromRoot();
	MarkAsGarbage();
	// Levels, actors and components are marked along with the world, so that references to any of
	// them can be cleared and none keeps the world's memory alive.
	for (ULevel* Level : Levels)
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor)
			{
				Actor->MarkComponentsAsGarbage();
				Actor->MarkAsGarbage();
			}
		}
		Level->MarkAsGarbage();
	}
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// Starts as identity: without a location the actor spawns at the origin, without a rotation it
	// is unrotated.
	FTransform Transform;
	if (Location)
	{
		Transform.SetLocation(*Location);
	}
	if (Rotation)
	{
		Transform.SetRotation(Rotation->Quaternion());
	}
	return SpawnActorChecked(Class, Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	return SpawnActorChecked(Class, Transform ? *Transform : FTransform::Identity, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters)
{
	return SpawnActorChecked(Class, Transform, SpawnParameters);
}

// All SpawnActor overloads end here. The class and name are checked before anything is created, so
// a refusal leaves the level untouched.
AActor* UWorld::SpawnActorChecked(UClass* Class, const FTransform& UserTransform, const FActorSpawnParameters& SpawnParameters)
{
	if (!CanSpawn(Class))
	{
		return nullptr;
	}
	ULevel* LevelToSpawnIn = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : CurrentLevel.Get();
	FName NewActorName;
	if (!ResolveSpawnName(LevelToSpawnIn, SpawnParameters, NewActorName))
	{
		return nullptr;
	}
	AActor* Actor = SpawnParameters.Template
	                    ? NewObject<AActor>(LevelToSpawnIn, Class, NewActorName, SpawnParameters.ObjectFlags, SpawnParameters.Template)
	                    : NewObject<AActor>(LevelToSpawnIn, Class, NewActorName, SpawnParameters.ObjectFlags);
	if (!Actor)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed: %s could not be created in %s"), *Class->GetName(),
		       *LevelToSpawnIn->GetFullName());
		return nullptr;
	}
	// The slot is recorded before initialization, because the actor may be destroyed during it and
	// RemoveActor finds the slot by this index.
	Actor->LevelActorIndex = LevelToSpawnIn->Actors.Add(Actor);
	Actor->PostSpawnInitialize(UserTransform, SpawnParameters.Owner, SpawnParameters.bDeferConstruction);
	// Initialization can run code that destroys the actor. Callers then get null, unless bNoFail
	// asks for the actor regardless.
	if (!IsValid(Actor) && !SpawnParameters.bNoFail)
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor: %s was destroyed while it spawned"), *Actor->GetName());
		return nullptr;
	}
	return Actor;
}

// Logs the reason for each refusal. The null test comes first because the later ones use the
// class.
bool UWorld::CanSpawn(UClass* Class) const
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was given"));
		return false;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return false;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return false;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because world %s is being torn down"), *GetName());
		return false;
	}
	return true;
}

// Returns false when the spawn must fail. An empty or unused name passes unchanged; for a taken
// one NameMode decides.
bool UWorld::ResolveSpawnName(ULevel* Level, const FActorSpawnParameters& SpawnParameters, FName& OutName) const
{
	OutName = SpawnParameters.Name;
	if (OutName == NAME_None || !FindObjectFast<UObject>(Level, OutName))
	{
		return true;
	}
	switch (SpawnParameters.NameMode)
	{
		case ESpawnActorNameMode::Required_Fatal:
			UE_LOG(LogSpawn, Fatal, TEXT("SpawnActor: an object named %s already exists in %s"), *OutName.ToString(),
			       *Level->GetFullName());
			return false;
		case ESpawnActorNameMode::Required_ErrorAndReturnNull:
			UE_LOG(LogSpawn, Error, TEXT("SpawnActor: an object named %s already exists in %s"), *OutName.ToString(),
			       *Level->GetFullName());
			return false;
		case ESpawnActorNameMode::Required_ReturnNull:
			return false;
		case ESpawnActorNameMode::Requested:
			// With an empty name NewObject makes up a unique one: asking for a taken "Door" still
			// spawns, under another name.
			OutName = NAME_None;
			return true;
	}
	return false;
}

// Returns true on every path, also when the actor is already going away or its destruction is only
// noted for later.
bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	check(Actor);
	if (Actor->IsPendingKillPending())
	{
		return true;
	}
	if (Actor->IsActorBeginningPlay())
	{
		// The actor is in the middle of its own BeginPlay, so the request is only recorded and
		// nothing is torn down under it.
		Actor->bActorWantsDestroyDuringBeginPlay = true;
		return true;
	}
	// Set before Destroyed(), so code called from there already sees the actor as being destroyed.
	Actor->bActorIsBeingDestroyed = true;
	Actor->Destroyed();
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		// Keeping the world transform leaves the root where it was when it loses its parent.
		Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	Actor->SetOwner(nullptr);
	RemoveActor(Actor);
	Actor->UnregisterAllComponents();
	Actor->MarkAsGarbage();
	Actor->MarkComponentsAsGarbage();
	// Passing false unregisters, and true includes the components, so their levels stop calling
	// them.
	Actor->RegisterAllActorTickFunctions(false, true);
	return true;
}

void UWorld::RemoveActor(AActor* Actor) const
{
	if (ULevel* Level = Actor->GetLevel())
	{
		// The stored index saves a search. It is a hint and is trusted only if the slot really
		// holds this actor.
		int32 Index = Actor->LevelActorIndex;
		if (!Level->Actors.IsValidIndex(Index) || Level->Actors[Index] != Actor)
		{
			// Someone else changed the list since the actor was placed in it.
			Index = Level->Actors.Find(Actor);
		}
		if (Index != INDEX_NONE)
		{
			// Nulled, not removed: a loop over the list by index keeps its place.
			Level->Actors[Index] = nullptr;
		}
	}
}

FTimerManager& UWorld::GetTimerManager() const
{
	return *TimerManager;
}

// Spawns the game mode on the first call and keeps it on later ones. Returns false outside game
// worlds or when the spawn fails.
bool UWorld::SetGameMode()
{
	if (!IsGameWorld())
	{
		return false;
	}
	if (!AuthorityGameMode)
	{
		FActorSpawnParameters Parameters;
		Parameters.ObjectFlags = RF_Transient;
		AuthorityGameMode = Cast<AGameModeBase>(SpawnActor(ChooseGameModeClass(), nullptr, nullptr, Parameters));
	}
	return AuthorityGameMode != nullptr;
}

// The world settings come first, then the configured global default, then AGameModeBase.
UClass* UWorld::ChooseGameModeClass() const
{
	const AWorldSettings* Settings = GetWorldSettings();
	if (Settings && Settings->DefaultGameMode.Get())
	{
		return Settings->DefaultGameMode.Get();
	}
	const FString ConfiguredPath = UGameMapsSettings::GetGlobalDefaultGameMode();
	if (ConfiguredPath.IsEmpty())
	{
		return AGameModeBase::StaticClass();
	}
	// FindObject does not load anything, so the configured class must already be in memory.
	UClass* Configured = FindObject<UClass>(nullptr, *ConfiguredPath);
	if (!Configured || !Configured->IsChildOf(AGameModeBase::StaticClass()) || Configured->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogGameMode, Error,
		       TEXT("GlobalDefaultGameMode=%s in [/Script/EngineSettings.GameMapsSettings] is not a game mode class; using GameModeBase. "
		            "Name a class derived from GameModeBase, such as /Script/Engine.GameModeBase"),
		       *ConfiguredPath);
		return AGameModeBase::StaticClass();
	}
	return Configured;
}

// Login creates the controller and PostLogin runs only if that worked. Null means there was no
// game mode or player, or that the login was refused.
APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer)
{
	if (!AuthorityGameMode || !NewPlayer)
	{
		return nullptr;
	}
	FString Error;
	APlayerController* Controller = AuthorityGameMode->Login(NewPlayer, Error);
	if (!Controller)
	{
		UE_LOG(LogGameMode, Error, TEXT("Login failed: %s"), *Error);
		return nullptr;
	}
	AuthorityGameMode->PostLogin(Controller);
	return Controller;
}

AGameModeBase* UWorld::GetAuthGameMode() const
{
	return AuthorityGameMode;
}

// Controllers without a local player are passed over, so the result can be null while others
// exist.
APlayerController* UWorld::GetFirstPlayerController() const
{
	for (TActorIterator<APlayerController> It(this); It; ++It)
	{
		if (It->GetLocalPlayer())
		{
			return *It;
		}
	}
	return nullptr;
}

AWorldSettings* UWorld::GetWorldSettings() const
{
	if (!PersistentLevel)
	{
		return nullptr;
	}
	// Searches the persistent level alone and returns the first match. Cast turns nulled slots
	// into null, so they need no test.
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (AWorldSettings* Settings = Cast<AWorldSettings>(Actor))
		{
			return Settings;
		}
	}
	return nullptr;
}

// Tests the segment against each eligible primitive of every level and keeps the nearest blocking
// hit, so the cost grows with the number of primitives.
bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                      const FCollisionQueryParams& Params) const
{
	// On a miss the caller gets a result that describes the whole segment, not old contents.
	OutHit = FHitResult(Start, End);
	bool bHit = false;
	TArray<UPrimitiveComponent*> Primitives;
	for (const ULevel* Level : Levels)
	{
		for (const AActor* Actor : Level->Actors)
		{
			if (!IsValid(Actor))
			{
				continue;
			}
			Actor->GetComponents(Primitives);
			for (UPrimitiveComponent* Primitive : Primitives)
			{
				// Only registered primitives that allow queries and block this channel count; an
				// overlap response is not a hit.
				if (!Primitive->IsRegistered() || !Primitive->IsQueryCollisionEnabled() ||
				    Primitive->GetCollisionResponseToChannel(TraceChannel) != ECR_Block || Params.IsIgnored(Primitive))
				{
					continue;
				}
				FHitResult Candidate;
				// Ties go to the primitive met first, in spawn and component order.
				if (Primitive->LineTraceComponent(Candidate, Start, End, Params) && (!bHit || Candidate.Time < OutHit.Time))
				{
					// With hits at times 0.6, 0.3 and 0.3 in that order, the second replaces the
					// first and the third changes nothing.
					OutHit = Candidate;
					bHit = true;
				}
			}
		}
	}
	return bHit;
}

UGameInstance* UWorld::GetGameInstance() const
{
	return OwningGameInstance;
}

void UWorld::SetGameInstance(UGameInstance* NewGameInstance)
{
	OwningGameInstance = NewGameInstance;
}

float UWorld::GetDeltaSeconds() const
{
	return DeltaTimeSeconds;
}

double UWorld::GetTimeSeconds() const
{
	return TimeSeconds;
}

double UWorld::GetUnpausedTimeSeconds() const
{
	return UnpausedTimeSeconds;
}

double UWorld::GetRealTimeSeconds() const
{
	return RealTimeSeconds;
}

double UWorld::TimeSince(double Time) const
{
	return TimeSeconds - Time;
}

ULevel* UWorld::GetCurrentLevel() const
{
	return CurrentLevel;
}

const TArray<TObjectPtr<ULevel>>& UWorld::GetLevels() const
{
	return Levels;
}

// Skips the slots of actors destroyed since the last compaction, so the count can be lower than
// the sum of the list lengths.
int32 UWorld::GetActorCount() const
{
	int32 Count = 0;
	for (const ULevel* Level : Levels)
	{
		for (const AActor* Actor : Level->Actors)
		{
			Count += Actor ? 1 : 0;
		}
	}
	return Count;
}

// Decides whether the world gets a scene and may have a game mode, and whether game hidden flags
// apply.
bool UWorld::IsGameWorld() const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview ||
	       WorldType == EWorldType::GameRPC;
}

FSceneInterface* UWorld::GetScene() const
{
	return Scene;
}

void UWorld::ReleaseScene()
{
	if (FSceneInterface* Released = Scene)
	{
		// Cleared before the release, so GetScene no longer hands out the scene and a second call
		// finds nothing to release.
		Scene = nullptr;
		Released->Release();
	}
}

void UWorld::BeginDestroy()
{
	// A world collected without DestroyWorld still frees its scene.
	ReleaseScene();
	Super::BeginDestroy();
}

bool UWorld::UsesGameHiddenFlags() const
{
	return IsGameWorld();
}

// True as soon as the persistent level exists, even before BeginPlay.
bool UWorld::AreActorsInitialized() const
{
	return PersistentLevel != nullptr;
}

UWorld* UWorld::GetWorld() const
{
	return const_cast<UWorld*>(this);
}
