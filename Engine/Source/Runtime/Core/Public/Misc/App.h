#pragma once

#include "CoreTypes.h"

/**
 * The project's name: empty unless a primary game module is linked, whose
 * IMPLEMENT_PRIMARY_GAME_MODULE defines it with the game's name.
 */
extern CORE_API TCHAR GInternalProjectName[64];

/** Facts about the running application. */
class CORE_API FApp
{
public:
	/** The project's name (GInternalProjectName); empty when no primary game module is linked. */
	static const TCHAR* GetProjectName();
	static bool HasProjectName();
	static bool IsProjectNameEmpty();

	/** Replaces the project's name; names longer than 63 characters are cut. */
	static void SetProjectName(const TCHAR* InProjectName);

	/** The build target's name (FPlatformMisc::GetUBTTargetName). */
	static const TCHAR* GetBuildTargetName();

	/** True: this stand-in only ever runs the game. */
	static bool IsGame();

	/** The length of the current frame and the game time, as the main loop last set them. */
	static double GetDeltaTime();
	static void SetDeltaTime(double Seconds);
	static double GetCurrentTime();
	static void SetCurrentTime(double Seconds);

private:
	static double DeltaTime;
	static double CurrentTime;
};
