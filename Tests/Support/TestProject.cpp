/*
 * Makes a temporary project current for its lifetime, loading configuration only on request.
 */
#include "TestProject.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

FTestProject::FTestProject()
{
	Write("Project.uproject", R"({ "FileVersion": 3, "Modules": [] })");
	FPaths::SetProjectFilePath(Folder.Path("Project.uproject"));
}

FTestProject::~FTestProject()
{
	if (bConfigLoaded)
	{
		// Only what LoadConfig set up is torn down.
		FConfigCacheIni::TearDownConfigSystem();
	}
	// Folder is deleted after this body, so the path is cleared while the file still exists.
	FPaths::SetProjectFilePath(FString());
}

void FTestProject::LoadConfig()
{
	FConfigCacheIni::InitializeConfigSystem();
	bConfigLoaded = true;
}
