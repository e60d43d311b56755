/*
 * Runs one standalone game. Init creates the game instance with its world, the first player and
 * then the viewport; Start begins play, Tick advances the world, and PreExit takes it all down.
 */
#include "Engine/GameEngine.h"

#include "EngineLogs.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "EngineUtils.h"

UGameEngine::UGameEngine() : GameInstanceClass(UGameInstance::StaticClass()) {}

void UGameEngine::Init(IEngineLoop* InEngineLoop)
{
	Super::Init(InEngineLoop);
	UClass* InstanceClass = GameInstanceClass.Get() ? GameInstanceClass.Get() : UGameInstance::StaticClass();
	GameInstance = NewObject<UGameInstance>(this, InstanceClass);
	GameInstance->InitializeStandalone();
	FString Error;
	if (!GameInstance->CreateInitialPlayer(Error))
	{
		UE_LOG(LogEngine, Error, TEXT("the game has no player: %s"), *Error);
	}
	UClass* ViewportClass =
	    ResolveConfiguredClass(GameViewportClientClassName, UGameViewportClient::StaticClass(), TEXT("GameViewportClientClassName"));
	GameViewport = NewObject<UGameViewportClient>(this, ViewportClass);
	// The context is dereferenced here, so InitializeStandalone must have run first.
	GameViewport->Init(*GameInstance->GetWorldContext(), GameInstance);
}

void UGameEngine::Start()
{
	Super::Start();
	if (GameInstance)
	{
		GameInstance->StartGameInstance();
	}
}

void UGameEngine::PreExit()
{
	// Actors end play while players and subsystems still exist; the world goes last, through the
	// pointer fetched here.
	UWorld* World = GetGameWorld();
	if (World)
	{
		World->bIsTearingDown = true;
		for (TActorIterator<AActor> It(World); It; ++It)
		{
			It->RouteEndPlay(EEndPlayReason::Quit);
		}
	}
	if (GameViewport)
	{
		GameViewport->RemoveAllViewportWidgets();
	}
	if (GameInstance)
	{
		GameInstance->Shutdown();
	}
	if (World)
	{
		World->DestroyWorld(true);
	}
	Super::PreExit();
}

void UGameEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	UWorld* World = GetGameWorld();
	if (World)
	{
		// The base Tick is not called: this world is also in the engine's context list and would
		// advance twice.
		World->Tick(LEVELTICK_All, GetFrameDeltaSeconds(DeltaSeconds));
	}
}

UWorld* UGameEngine::GetGameWorld() const
{
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}
