/*
 * Keeps the list of discovered plug-ins and takes it from descriptor files to loaded modules.
 * ConfigureEnabledPlugins rebuilds the list, decides what is enabled and mounts content;
 * LoadModulesForEnabledPlugins then works on that list, once for each phase the caller asks for.
 * The mount delegate has to be set before configuring, because mounting happens inside that call
 * and is not repeated later.
 */
#include "PluginManager.h"

#include "DescriptorFile.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ProjectDescriptor.h"

DEFINE_LOG_CATEGORY_STATIC(LogPluginManager, Log, All);

IPluginManager& IPluginManager::Get()
{
	// Constructed on the first call and shared by all callers.
	static FPluginManager Instance;
	return Instance;
}

bool FPluginManager::ConfigureEnabledPlugins()
{
	// Cleared before anything can fail. After a failure the list may hold plug-ins read so far,
	// all still disabled, so loading modules would load none of them.
	Plugins.Reset();
	FProjectDescriptor Project;
	FText Problem;
	// Without a project path, Project stays at its defaults and so has no plug-in references.
	if (FPaths::IsProjectFilePathSet() && !Project.Load(FPaths::GetProjectFilePath(), Problem))
	{
		UE_LOG(LogPluginManager, Error, TEXT("%s"), *Problem.ToString());
		return false;
	}
	// The engine's first, so that a project plug-in named like one of them is the one reported.
	for (const EPluginType Type : {EPluginType::Engine, EPluginType::Project})
	{
		TArray<FString> FileNames;
		FindDescriptors(Type == EPluginType::Engine ? FPaths::EnginePluginsDir() : FPaths::ProjectPluginsDir(), FileNames);
		if (!ReadPlugins(FileNames, Type))
		{
			return false;
		}
	}
	// Needs the complete list, since references are looked up by name, and must precede Mount,
	// which skips disabled plug-ins.
	Enable(Project);
	Mount();
	return true;
}

void FPluginManager::FindDescriptors(const FString& Directory, TArray<FString>& OutFileNames)
{
	TArray<FString> Descriptors;
	// The flags ask for files and no directories; the names come back without their path, so
	// Directory is put in front again.
	IFileManager::Get().FindFiles(Descriptors, *(Directory / TEXT("*.uplugin")), true, false);
	for (const FString& Descriptor : Descriptors)
	{
		OutFileNames.Add(Directory / Descriptor);
	}
	// This applies to the starting folder too: a .uplugin lying directly in Plugins/ would keep
	// every folder beside it from being searched.
	if (!Descriptors.IsEmpty())
	{
		return;
	}
	TArray<FString> Folders;
	IFileManager::Get().FindFiles(Folders, *(Directory / TEXT("*")), false, true);
	for (const FString& Folder : Folders)
	{
		FindDescriptors(Directory / Folder, OutFileNames);
	}
}

// Stops at the first bad descriptor or repeated name; plug-ins added before it stay in the list.
bool FPluginManager::ReadPlugins(const TArray<FString>& FileNames, EPluginType Type)
{
	for (const FString& FileName : FileNames)
	{
		FPluginDescriptor Descriptor;
		FText Problem;
		if (!Descriptor.Load(FileName, Problem))
		{
			UE_LOG(LogPluginManager, Error, TEXT("%s"), *Problem.ToString());
			return false;
		}
		const TSharedRef<FPlugin> Plugin = MakeShared<FPlugin>(FileName, Descriptor, Type);
		// Covers both plug-in types, as the list is shared, and ignores case: Paint.uplugin and
		// paint.uplugin in different folders clash.
		if (const TSharedPtr<FPlugin> Earlier = Find(Plugin->GetName()))
		{
			UE_LOG(LogPluginManager, Error, TEXT("%s: a plug-in named %s is also at %s; rename or remove one of them"),
			       *FDescriptorFile::DisplayName(FileName), *Plugin->GetName(),
			       *FDescriptorFile::DisplayName(Earlier->GetDescriptorFileName()));
			return false;
		}
		Plugins.Add(Plugin);
	}
	return true;
}

void FPluginManager::Enable(const FProjectDescriptor& Project)
{
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		// As the engine does: a project's plug-in is on unless it says otherwise, an engine plug-in only
		// when it says so or the project enables it.
		const EPluginEnabledByDefault ByDefault = Plugin->GetDescriptor().EnabledByDefault;
		Plugin->SetEnabled(ByDefault == EPluginEnabledByDefault::Enabled ||
		                   (ByDefault == EPluginEnabledByDefault::Unspecified && Plugin->GetType() == EPluginType::Project));
	}
	// Runs after the defaults so that the project has the last word: an engine plug-in with no
	// default is off, and a reference with "Enabled": true turns it on. If a name is listed twice,
	// the later entry decides.
	for (const FPluginReferenceDescriptor& Reference : Project.Plugins)
	{
		const TSharedPtr<FPlugin> Plugin = Find(Reference.Name);
		if (!Plugin)
		{
			// Disabling a plug-in that is not there has no effect and gives no warning; enabling
			// one warns but does not fail the configuration.
			if (Reference.bEnabled)
			{
				UE_LOG(LogPluginManager, Warning,
				       TEXT("%s enables the plug-in %s, which is not under %s; it is left out (add the plug-in's folder there, or "
				            "remove it from the project's \"Plugins\")"),
				       *FDescriptorFile::DisplayName(FPaths::GetProjectFilePath()), *Reference.Name,
				       *FDescriptorFile::DisplayName(FPaths::ProjectPluginsDir()));
			}
			continue;
		}
		Plugin->SetEnabled(Reference.bEnabled);
	}
}

void FPluginManager::Mount() const
{
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		if (Plugin->IsEnabled() && Plugin->CanContainContent())
		{
			// With no delegate bound this does nothing, and no error is reported.
			RegisterMountPoint.ExecuteIfBound(Plugin->GetMountedAssetPath(), Plugin->GetContentDir());
		}
	}
}

// Goes through plug-ins in list order and modules in descriptor order. The first failure ends the
// call, and modules loaded before it stay loaded.
bool FPluginManager::LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase)
{
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		if (!Plugin->IsEnabled())
		{
			continue;
		}
		for (const FModuleDescriptor& Module : Plugin->GetDescriptor().Modules)
		{
			// Phases are compared for equality, so a module is not picked up by a later phase if
			// its own was never requested.
			if (Module.LoadingPhase != LoadingPhase || !Module.IsLoadedInCurrentConfiguration())
			{
				continue;
			}
			if (!FModuleManager::Get().LoadModule(Module.Name))
			{
				UE_LOG(LogPluginManager, Error,
				       TEXT("%s: module %s of plug-in %s is not linked into this program; build the game again so that it links "
				            "the module from %s"),
				       *FDescriptorFile::DisplayName(Plugin->GetDescriptorFileName()), *Module.Name.ToString(), *Plugin->GetName(),
				       *FDescriptorFile::DisplayName(Plugin->GetBaseDir() / TEXT("Source") / Module.Name.ToString()));
				return false;
			}
			UE_LOG(LogPluginManager, Log, TEXT("Loaded module %s of plug-in %s"), *Module.Name.ToString(), *Plugin->GetName());
		}
	}
	return true;
}

TSharedPtr<IPlugin> FPluginManager::FindPlugin(const FString& Name)
{
	return Find(Name);
}

// Names are unique ignoring case once ReadPlugins has accepted them, so the first match is the
// only one.
TSharedPtr<FPlugin> FPluginManager::Find(const FString& Name) const
{
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		if (Plugin->GetName().Equals(Name, ESearchCase::IgnoreCase))
		{
			return Plugin;
		}
	}
	return nullptr;
}

TArray<TSharedRef<IPlugin>> FPluginManager::GetEnabledPlugins()
{
	TArray<TSharedRef<IPlugin>> Enabled;
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		if (Plugin->IsEnabled())
		{
			Enabled.Add(Plugin);
		}
	}
	return Enabled;
}

TArray<TSharedRef<IPlugin>> FPluginManager::GetDiscoveredPlugins()
{
	TArray<TSharedRef<IPlugin>> Discovered;
	for (const TSharedRef<FPlugin>& Plugin : Plugins)
	{
		Discovered.Add(Plugin);
	}
	return Discovered;
}

void FPluginManager::SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate)
{
	RegisterMountPoint = Delegate;
}
