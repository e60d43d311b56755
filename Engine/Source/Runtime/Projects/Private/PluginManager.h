#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IPluginManager.h"
#include "Plugin.h"

struct FProjectDescriptor;

// The engine's and the project's plug-ins: found by their descriptors under each one's Plugins/ folder.
class FPluginManager : public IPluginManager
{
public:
	bool ConfigureEnabledPlugins() override;
	bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) override;
	TSharedPtr<IPlugin> FindPlugin(const FString& Name) override;
	TArray<TSharedRef<IPlugin>> GetEnabledPlugins() override;
	TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() override;
	void SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate) override;

private:
	// Every .uplugin below Directory, a plug-in's own folder not searched further, in name order.
	static void FindDescriptors(const FString& Directory, TArray<FString>& OutFileNames);

	TSharedPtr<FPlugin> Find(const FString& Name) const;
	bool ReadPlugins(const TArray<FString>& FileNames, EPluginType Type);
	void Enable(const FProjectDescriptor& Project);
	void Mount() const;

	TArray<TSharedRef<FPlugin>> Plugins;
	FRegisterMountPointDelegate RegisterMountPoint;
};
