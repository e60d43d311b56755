#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "KELPlayerPawn.generated.h"

// The player's pawn; content gives it its components and movement.
UCLASS()
class AKELPlayerPawn : public APawn
{
	GENERATED_BODY()

public:
	AKELPlayerPawn();

	virtual void Tick(float DeltaTime) override;
};
