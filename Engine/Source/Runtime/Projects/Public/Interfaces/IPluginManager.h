#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IPlugin.h"
#include "ModuleDescriptor.h"

// Finds the project's plug-ins, enables them, mounts their content and loads their modules. Game
// thread only.
class PROJECTS_API IPluginManager
{
public:
	static IPluginManager& Get();

	virtual ~IPluginManager() = default;

	// Reads the current project's descriptor and every .uplugin below its Plugins/ folder (a folder
	// with a descriptor is one plug-in; its sub-folders are not searched), enables each plug-in the
	// project does not disable, and mounts the content of those that have some. Each call reads
	// afresh. False, with the problem logged, for a malformed descriptor or two plug-ins of one name.
	virtual bool ConfigureEnabledPlugins() = 0;

	// Loads the modules of the enabled plug-ins that load in this phase and in this program. False,
	// with the problem logged, when one is not linked into the program.
	virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) = 0;

	// Null when no plug-in of that name was found.
	virtual TSharedPtr<IPlugin> FindPlugin(const FString& Name) = 0;

	virtual TArray<TSharedRef<IPlugin>> GetEnabledPlugins() = 0;
	virtual TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() = 0;

	// Called with ("/<Name>/", content folder) for each plug-in mounted; the content system binds it.
	DECLARE_DELEGATE_TwoParams(FRegisterMountPointDelegate, const FString&, const FString&);
	virtual void SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate) = 0;
};
