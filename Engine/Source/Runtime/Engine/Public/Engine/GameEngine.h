#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"
#include "GameEngine.generated.h"

class UGameInstance;

// The engine of a standalone game: one game instance with one game world.
UCLASS(config = Engine, transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_BODY()

public:
	UGameEngine();

	// The class of the game instance Init creates; set it before Init.
	UPROPERTY(EditAnywhere, Category = Game)
	TSubclassOf<UGameInstance> GameInstanceClass;

	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> GameInstance;

	// Creates the game instance and its world.
	virtual void Init(IEngineLoop* InEngineLoop) override;
	virtual void Start() override;
	virtual void PreExit() override;
	virtual void Tick(float DeltaSeconds, bool bIdleMode) override;

	UWorld* GetGameWorld() const;
};
