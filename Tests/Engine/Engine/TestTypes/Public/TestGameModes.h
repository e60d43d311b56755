#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TestGameModes.generated.h"

UCLASS()
class ATestPlayerController : public APlayerController
{
	GENERATED_BODY()
};

UCLASS()
class ATestPawn : public APawn
{
	GENERATED_BODY()

public:
	ATestPawn();
};

// Names the test controller and pawn, as a game's mode names its own.
UCLASS()
class ATestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ATestGameMode();
};

UCLASS()
class AOtherTestGameMode : public AGameModeBase
{
	GENERATED_BODY()
};
