#pragma once

#include "CoreTypes.h"

/** Fixed facts about the platform the build runs on. */
struct CORE_API FPlatformProperties
{
	/** The platform's name. */
	static const TCHAR* PlatformName();

	/** The folder name of the platform's saved configuration (Saved/Config/<IniPlatformName>/). */
	static const TCHAR* IniPlatformName();
};
