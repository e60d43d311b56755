#pragma once

#include "CoreTypes.h"

/** The running process. */
struct CORE_API FPlatformProcess
{
	/** The folder of the executable, absolute, ending with "/". */
	static const TCHAR* BaseDir();

	/** The executable's absolute path. */
	static const TCHAR* ExecutablePath();

	static uint32 GetCurrentProcessId();
};
