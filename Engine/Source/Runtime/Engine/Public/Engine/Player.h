#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
// Each names the other in a reflected property.
#include "GameFramework/PlayerController.h"
#include "Player.generated.h"

class APlayerController;
class UWorld;

// Someone who plays: the controller that acts for them in the world.
UCLASS(MinimalAPI, transient, config = Engine)
class UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;

	// Hands the player to another controller; the old one lets go of it.
	ENGINE_API virtual void SwitchController(APlayerController* PC);

	// The player's controller when it is in InWorld (any world when null).
	ENGINE_API APlayerController* GetPlayerController(const UWorld* const InWorld) const;
};
