#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameMapsSettings.generated.h"

// The project's map and mode settings, section [/Script/EngineSettings.GameMapsSettings] of
// Config/DefaultEngine.ini.
UCLASS(config = Engine, defaultconfig)
class ENGINE_API UGameMapsSettings : public UObject
{
	GENERATED_BODY()

public:
	// GlobalDefaultGameMode: the class path of the game mode of levels that name none; empty when unset.
	static FString GetGlobalDefaultGameMode();
};
