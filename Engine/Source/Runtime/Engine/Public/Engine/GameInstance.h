#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class UEngine;
class UPackage;
class UWorld;
struct FWorldContext;

// The game's instance: lives as long as the game runs, owns the world context of its game world.
// Game-instance subsystems are created in Init and destroyed in Shutdown; GetSubsystem<T> is
// declared here when they come.
UCLASS(config = Game, transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	// Creates the world context and a game world named InPackageName, then calls Init.
	void InitializeStandalone(const FName InPackageName = NAME_None, UPackage* InWorldPackage = nullptr);

	// Once, when the instance starts; the base fires the Init event.
	virtual void Init();

	// Once, before the engine exits; the base fires the Shutdown event.
	virtual void Shutdown();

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

private:
	FWorldContext* WorldContext = nullptr;
	bool bInitialized = false;
};
