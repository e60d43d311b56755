#pragma once

#include "CoreTypes.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"

/**
 * The globals a primary game module defines (see IMPLEMENT_PRIMARY_GAME_MODULE). Core carries
 * weak defaults for the ones it reads, so programs without a game module (tools, tests) link too;
 * the game module's definitions replace them.
 */

/** False in a program built for one game; true (Core's default) in one that can run any project. */
extern CORE_API bool GIsGameAgnosticExe;

/** The engine directory relative to the executable when the engine lives outside the project, else null. */
extern CORE_API const TCHAR* GForeignEngineDir;

/** Where debugger visualisers find the name table and the object array; only debuggers read them. */
extern CORE_API void* GNameTableForDebuggerVisualizers;
extern CORE_API void* GObjectArrayForDebugVisualizers;

#define UE_PREPROCESSOR_TO_STRING_INNER(Token) #Token
#define UE_PREPROCESSOR_TO_STRING(Token) UE_PREPROCESSOR_TO_STRING_INNER(Token)

#ifdef UE_ENGINE_DIRECTORY
#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY);
#else
#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = nullptr;
#endif

#define IMPLEMENT_DEBUGGER_VISUALIZER_GLOBALS() \
	void* GNameTableForDebuggerVisualizers = nullptr; \
	void* GObjectArrayForDebugVisualizers = nullptr;

/**
 * Reports the build target's name (the UE_TARGET_NAME build setting, a bare identifier) during
 * static initialisation. Without the setting nothing is registered and the engine default stays.
 */
#ifdef UE_TARGET_NAME
#define IMPLEMENT_TARGET_NAME_REGISTRATION() \
	static struct FTargetNameRegistration \
	{ \
		FTargetNameRegistration() \
		{ \
			FPlatformMisc::SetUBTTargetName(TEXT(UE_PREPROCESSOR_TO_STRING(UE_TARGET_NAME))); \
		} \
	} GTargetNameRegistration;
#else
#define IMPLEMENT_TARGET_NAME_REGISTRATION()
#endif
