#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "WorldSettings.generated.h"

class AGameModeBase;

// Settings of one level. A level file sets its game mode with its GameMode line.
UCLASS(config = Game, NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	// The game mode of this level; unset, the project's GlobalDefaultGameMode.
	UPROPERTY(EditAnywhere, Category = GameMode)
	TSubclassOf<AGameModeBase> DefaultGameMode;
};
