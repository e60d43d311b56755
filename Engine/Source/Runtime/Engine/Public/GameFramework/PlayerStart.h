#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

// Where a player's pawn appears when play starts; the game mode uses the first one in the level.
UCLASS(Blueprintable, ClassGroup = Common)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart();
	explicit APlayerStart(const FObjectInitializer& ObjectInitializer);

	// Left empty for any player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Object)
	FName PlayerStartTag;

private:
	void CreateRoot();
};
