/*
 * Builds a pawn from a plain scene root and a floating movement component, through the same helper
 * for both constructors.
 */
#include "GameFramework/DefaultPawn.h"

#include "Components/SceneComponent.h"
#include "GameFramework/FloatingPawnMovement.h"

ADefaultPawn::ADefaultPawn()
{
	CreateComponents();
}

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	CreateComponents();
}

void ADefaultPawn::CreateComponents()
{
	SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
	RootComponent = SceneRoot;
	MovementComponent = CreateDefaultSubobject<UFloatingPawnMovement>(TEXT("MovementComponent0"));
}
