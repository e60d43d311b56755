#include "HAL/PlatformOutputDevices.h"

#include "Misc/App.h"
#include "Misc/OutputDeviceFile.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/OutputDeviceStdOutput.h"
#include "Misc/Paths.h"

void FPlatformOutputDevices::SetupOutputDevices()
{
	GLog->AddOutputDevice(GetLog());
}

FOutputDevice* FPlatformOutputDevices::GetLog()
{
	// Kept for the life of the process, like GLog, which may still hold it at exit.
	static FOutputDeviceFile* LogFile = new FOutputDeviceFile(*GetAbsoluteLogFilename());
	return LogFile;
}

FOutputDevice* FPlatformOutputDevices::GetLogConsole()
{
	static FOutputDeviceStdOutput* Console = new FOutputDeviceStdOutput();
	return Console;
}

FString FPlatformOutputDevices::GetAbsoluteLogFilename()
{
	const FString BaseName = FApp::HasProjectName() ? FString(FApp::GetProjectName()) : FString(TEXT("Engine"));
	return FPaths::ConvertRelativePathToFull(FPaths::ProjectLogDir() + BaseName + TEXT(".log"));
}
