#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/FloatingPawnMovement.h"
#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

class UFloatingPawnMovement;
class USceneComponent;

// The pawn a game mode gives players unless it names another: a point that floats where its input
// takes it.
UCLASS(config = Game, Blueprintable, BlueprintType)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_BODY()

public:
	ADefaultPawn();
	explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(BlueprintReadOnly, Category = Pawn)
	TObjectPtr<USceneComponent> SceneRoot;

	UPROPERTY(BlueprintReadOnly, Category = Pawn)
	TObjectPtr<UFloatingPawnMovement> MovementComponent;

private:
	void CreateComponents();
};
