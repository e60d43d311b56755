/*
 * Makes a temporary project the current one, sends the plug-in manager's mount requests to the
 * content mount points, and undoes this after each test. The manager and the mount points are
 * shared by the whole process, so TearDown has to clear what a test left in them.
 */
#include "ThrowAwayProject.h"

#include "Content/ContentMountPoints.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"

void FThrowAwayProject::SetUp()
{
	Write("Project.uproject", R"({ "FileVersion": 3, "Modules": [] })");
	FPaths::SetProjectFilePath(Folder.Path("Project.uproject"));
	IPluginManager::Get().SetRegisterMountPointDelegate(
	    IPluginManager::FRegisterMountPointDelegate::CreateRaw(&FContentMountPoints::Get(), &FContentMountPoints::RegisterMountPoint));
}

void FThrowAwayProject::TearDown()
{
	for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetDiscoveredPlugins())
	{
		FContentMountPoints::Get().UnRegisterMountPoint(Plugin->GetMountedAssetPath());
	}
	IPluginManager::Get().SetRegisterMountPointDelegate(IPluginManager::FRegisterMountPointDelegate());
	FPaths::SetProjectFilePath(FString());
}

bool FThrowAwayProject::Configure(std::string& OutErrors) const
{
	FOutputDeviceCapture Capture;
	const bool bConfigured = IPluginManager::Get().ConfigureEnabledPlugins();
	for (const FOutputDeviceCapture::FCapturedLine& Line : Capture.GetLines())
	{
		// Lower verbosity values are more severe, so this keeps errors along with warnings.
		if (Line.Verbosity <= ELogVerbosity::Warning)
		{
			OutErrors += std::string(TCHAR_TO_UTF8(*Line.Message)) + "\n";
		}
	}
	return bConfigured;
}
