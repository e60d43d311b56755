#pragma once

#include "CoreMinimal.h"

class AController;

// What the engine asks of the navigation module without depending on it. The module installs its
// answers when it is linked in; without it, no controller follows a path. Game thread only.
namespace FNavigationSystem
{
	struct FPathFollowingHooks
	{
		// Ends the controller's current path-following move, if any.
		void (*StopMovement)(AController& Controller) = nullptr;
		bool (*IsFollowingAPath)(const AController& Controller) = nullptr;
	};

	ENGINE_API void SetPathFollowingHooks(const FPathFollowingHooks& Hooks);

	ENGINE_API void StopMovement(AController& Controller);
	ENGINE_API bool IsFollowingAPath(const AController& Controller);
}
