/*
 * Declares a game mode whose constructor is its only addition to the base.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "KELGameMode.generated.h"

UCLASS(MinimalAPI)
class AKELGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AKELGameMode();
};
