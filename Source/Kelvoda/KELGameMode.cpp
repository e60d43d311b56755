/*
 * Selects the game's own player controller class when the mode is constructed.
 */
#include "KELGameMode.h"

#include "KELPlayerController.h"

AKELGameMode::AKELGameMode()
{
	PlayerControllerClass = AKELPlayerController::StaticClass();
}
