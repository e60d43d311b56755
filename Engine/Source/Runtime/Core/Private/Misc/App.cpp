/*
 * Holds process-wide application state, namely the project name in a fixed buffer and the frame's
 * time values, behind static accessors. The times are plain storage: nothing here advances them,
 * so they keep their last value until a setter is called.
 */
#include "Misc/App.h"

#include "HAL/PlatformMisc.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"

// Weak: the primary game module's definitions (IMPLEMENT_PRIMARY_GAME_MODULE) replace these at
// link time, constant-initialised, so even the earliest static initialiser sees the game's values.
__attribute__((weak)) TCHAR GInternalProjectName[64] = TEXT("");
__attribute__((weak)) bool GIsGameAgnosticExe = true;
__attribute__((weak)) const TCHAR* GForeignEngineDir = nullptr;

// Code that reads the step before the first SetDeltaTime gets a thirtieth of a second instead of
// zero.
double FApp::DeltaTime = 1.0 / 30.0;
double FApp::CurrentTime = 0.0;

const TCHAR* FApp::GetProjectName()
{
	return GInternalProjectName;
}

bool FApp::HasProjectName()
{
	return GInternalProjectName[0] != 0;
}

bool FApp::IsProjectNameEmpty()
{
	return !HasProjectName();
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	constexpr int32 Capacity = static_cast<int32>(UE_ARRAY_COUNT(GInternalProjectName));
	int32 Index = 0;
	// One element is kept for the terminator, so names are cut at 63 characters. A null name skips
	// the loop and leaves an empty name.
	for (; InProjectName && InProjectName[Index] && Index < Capacity - 1; ++Index)
	{
		GInternalProjectName[Index] = InProjectName[Index];
	}
	GInternalProjectName[Index] = 0;
}

const TCHAR* FApp::GetBuildTargetName()
{
	return FPlatformMisc::GetUBTTargetName();
}

bool FApp::IsGame()
{
	return true;
}

double FApp::GetDeltaTime()
{
	return DeltaTime;
}

void FApp::SetDeltaTime(double Seconds)
{
	DeltaTime = Seconds;
}

double FApp::GetCurrentTime()
{
	return CurrentTime;
}

void FApp::SetCurrentTime(double Seconds)
{
	CurrentTime = Seconds;
}
