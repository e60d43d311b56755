#include "Engine/GameInstance.h"

#include "EngineGlobals.h"
#include "EngineLogs.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Engine/WorldContext.h"

void UGameInstance::InitializeStandalone(const FName InPackageName, UPackage* InWorldPackage)
{
	UEngine* Engine = GetEngine();
	checkf(Engine, TEXT("InitializeStandalone: %s has no engine: create it with the engine as its outer"), *GetFullName());
	WorldContext = &Engine->CreateNewWorldContext(EWorldType::Game);
	WorldContext->OwningGameInstance = this;
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, InPackageName, InWorldPackage);
	World->SetGameInstance(this);
	WorldContext->SetCurrentWorld(World);
	Init();
}

void UGameInstance::Init()
{
	bInitialized = true;
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
	bInitialized = false;
}

void UGameInstance::StartGameInstance()
{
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
	UEngine* OuterEngine = GetTypedOuter<UEngine>();
	return OuterEngine ? OuterEngine : GEngine;
}

bool UGameInstance::IsInitialized() const
{
	return bInitialized;
}
