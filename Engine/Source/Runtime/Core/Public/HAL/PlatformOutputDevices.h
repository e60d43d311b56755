#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class FOutputDevice;

/** The platform's standard log devices. */
struct CORE_API FPlatformOutputDevices
{
	/**
	 * Starts logging to file: attaches the log file device to GLog. The game executable calls it
	 * once the project is known; nothing writes a log file before. Calling it again does nothing.
	 */
	static void SetupOutputDevices();

	/** The log file device (not attached until SetupOutputDevices). */
	static FOutputDevice* GetLog();

	/** The console device, attached to GLog from the start. */
	static FOutputDevice* GetLogConsole();

	/** <ProjectLogDir><ProjectName>.log, absolute; "Engine.log" when no project name is set. */
	static FString GetAbsoluteLogFilename();
};
