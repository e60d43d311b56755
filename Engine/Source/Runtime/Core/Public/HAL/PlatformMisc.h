#pragma once

#include "CoreTypes.h"

/** Process-wide settings and requests of the running platform. */
struct CORE_API FPlatformMisc
{
	/**
	 * Sets the build target's name; the primary game module does so in static initialisation from
	 * its UE_TARGET_NAME build setting. Names longer than 255 characters are cut.
	 */
	static void SetUBTTargetName(const TCHAR* InTargetName);

	/** The build target's name: "UnrealGame" unless a primary game module set another. */
	static const TCHAR* GetUBTTargetName();

	/**
	 * Asks the process to end. A forced exit flushes the log and ends the process at once with
	 * ReturnCode; otherwise the engine's exit flag is raised (see IsEngineExitRequested) and the
	 * main loop ends the frame and shuts down normally.
	 */
	static void RequestExit(bool bForce, const TCHAR* CallSite = nullptr);
	static void RequestExitWithStatus(bool bForce, uint8 ReturnCode, const TCHAR* CallSite = nullptr);
};

/** True once something asked the engine to shut down. */
CORE_API bool IsEngineExitRequested();

/** Raises the engine's exit flag; the reason is logged. */
CORE_API void RequestEngineExit(const TCHAR* ReasonString);
