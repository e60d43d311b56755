/*
 * Builds a pawn with a root and a movement component, and a game mode that selects it with the
 * test controller.
 */
#include "TestGameModes.h"

#include "Components/SceneComponent.h"
#include "GameFramework/FloatingPawnMovement.h"

ATestPawn::ATestPawn()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	CreateDefaultSubobject<UFloatingPawnMovement>(TEXT("Movement"));
}

ATestGameMode::ATestGameMode()
{
	PlayerControllerClass = ATestPlayerController::StaticClass();
	DefaultPawnClass = ATestPawn::StaticClass();
}
