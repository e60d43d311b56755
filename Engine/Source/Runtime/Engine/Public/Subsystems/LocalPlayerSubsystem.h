#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "LocalPlayerSubsystem.generated.h"

class ULocalPlayer;

// A subsystem of a local player: created and initialised when the player is added to its game
// instance, one per player, deinitialised when the player is removed.
UCLASS(Abstract)
class ENGINE_API ULocalPlayerSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	template <class TLocalPlayer = ULocalPlayer>
	TLocalPlayer* GetLocalPlayer() const
	{
		return Cast<TLocalPlayer>(GetOuter());
	}
};
