#include "HAL/PlatformOutputDevices.h"

#include "Misc/App.h"
#include "Misc/OutputDeviceFile.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/OutputDeviceStdOutput.h"
#include "Misc/Paths.h"

namespace
{
	FOutputDeviceFile* GetLogFile()
	{
		// Kept for the life of the process, like GLog, which may still hold it at exit.
		static FOutputDeviceFile* LogFile = new FOutputDeviceFile(*FPlatformOutputDevices::GetAbsoluteLogFilename());
		return LogFile;
	}
}

void FPlatformOutputDevices::SetupOutputDevices()
{
	// The project may have been chosen since the device was first asked for.
	GetLogFile()->SetFilename(*GetAbsoluteLogFilename());
	GLog->AddOutputDevice(GetLogFile());
}

FOutputDevice* FPlatformOutputDevices::GetLog()
{
	return GetLogFile();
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
