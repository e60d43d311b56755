/*
 * Stores the target name and the flag that asks the engine to stop. An exit request either ends
 * the process at once or, unforced, goes through RequestEngineExit, which sets the flag that
 * IsEngineExitRequested reads.
 */
#include "HAL/PlatformMisc.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <atomic>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogPlatformMisc, Log, All);

namespace
{
	// Constant-initialised, so it holds its default before any static initialiser may set it.
	constexpr int32 MaxTargetNameLength = 256;
	TCHAR TargetName[MaxTargetNameLength] = TEXT("UnrealGame");

	std::atomic<bool> bEngineExitRequested = false;
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
	int32 Index = 0;
	// Copies at most 255 units so that the terminator still fits; longer names are cut. A null or
	// empty name leaves an empty string.
	for (; InTargetName && InTargetName[Index] && Index < MaxTargetNameLength - 1; ++Index)
	{
		TargetName[Index] = InTargetName[Index];
	}
	TargetName[Index] = 0;
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	// Points into the shared buffer, so a later SetUBTTargetName changes the text seen through it.
	return TargetName;
}

void FPlatformMisc::RequestExit(bool bForce, const TCHAR* CallSite)
{
	RequestExitWithStatus(bForce, 0, CallSite);
}

void FPlatformMisc::RequestExitWithStatus(bool bForce, uint8 ReturnCode, const TCHAR* CallSite)
{
	const TCHAR* Site = CallSite ? CallSite : TEXT("unknown caller");
	if (bForce)
	{
		UE_LOG(LogPlatformMisc, Log, TEXT("Forced exit with code %d requested by %s"), ReturnCode, Site);
		// _Exit skips the normal shutdown work, so log output still waiting has to be written now.
		GLog->Flush();
		// No static destructors: other threads may still be running.
		std::_Exit(ReturnCode);
	}
	RequestEngineExit(Site);
}

bool IsEngineExitRequested()
{
	return bEngineExitRequested.load();
}

void RequestEngineExit(const TCHAR* ReasonString)
{
	UE_LOG(LogPlatformMisc, Log, TEXT("Engine exit requested (reason: %s)"), ReasonString ? ReasonString : TEXT(""));
	bEngineExitRequested.store(true);
}
