/*
 * Forwards path-following calls to hooks installed at run time. Without a hook, stopping does
 * nothing and the query answers false.
 */
#include "AI/NavigationSystemBase.h"

namespace
{
	FNavigationSystem::FPathFollowingHooks& InstalledHooks()
	{
		// Built on first use, so it exists however early the hooks are set.
		static FNavigationSystem::FPathFollowingHooks Hooks;
		return Hooks;
	}
}

void FNavigationSystem::SetPathFollowingHooks(const FPathFollowingHooks& Hooks)
{
	InstalledHooks() = Hooks;
}

void FNavigationSystem::StopMovement(AController& Controller)
{
	if (InstalledHooks().StopMovement)
	{
		InstalledHooks().StopMovement(Controller);
	}
}

bool FNavigationSystem::IsFollowingAPath(const AController& Controller)
{
	return InstalledHooks().IsFollowingAPath && InstalledHooks().IsFollowingAPath(Controller);
}
