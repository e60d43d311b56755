#pragma once

#include "CoreMinimal.h"

// How a change of a player's mapping contexts is applied.
struct FModifyContextOptions
{
	FModifyContextOptions() : bIgnoreAllPressedKeysUntilRelease(true), bForceImmediately(false), bNotifyUserSettings(false) {}

	// Keys held while the change is made do nothing through the new mappings until they are let go.
	uint8 bIgnoreAllPressedKeysUntilRelease : 1;

	// The mappings are rebuilt at once in either case here; kept for callers.
	uint8 bForceImmediately : 1;

	// No user key settings exist here to tell; kept for callers.
	uint8 bNotifyUserSettings : 1;
};
