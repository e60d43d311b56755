/*
 * Links a player to its controller and keeps both ends of that link in step when the controller
 * changes.
 */
#include "Engine/Player.h"

#include "GameFramework/PlayerController.h"

void UPlayer::SwitchController(APlayerController* PC)
{
	if (PlayerController)
	{
		PlayerController->Player = nullptr;
	}
	if (PC)
	{
		PC->SetPlayer(this);
	}
	PlayerController = PC;
}

APlayerController* UPlayer::GetPlayerController(const UWorld* const InWorld) const
{
	// Without a world the controller is returned whatever world it is in.
	if (!InWorld || (PlayerController && PlayerController->GetWorld() == InWorld))
	{
		return PlayerController;
	}
	return nullptr;
}
