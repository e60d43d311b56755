#pragma once

#include "CoreMinimal.h"
#include "PluginDescriptor.h"

// Where a plug-in was found: the engine's Plugins/ folder or the project's.
enum class EPluginType : uint8
{
	Engine,
	Project,
};

// A plug-in found under the engine's or the project's Plugins/ folder.
class IPlugin
{
public:
	virtual ~IPlugin() = default;

	// The descriptor's file name without its extension: "Paint" for Paint.uplugin.
	virtual const FString& GetName() const = 0;

	// The full path of the .uplugin file.
	virtual const FString& GetDescriptorFileName() const = 0;

	// The folder that holds the descriptor, without a trailing separator.
	virtual FString GetBaseDir() const = 0;

	// <BaseDir>/Content, the folder mounted at GetMountedAssetPath().
	virtual FString GetContentDir() const = 0;

	// "/<Name>/", the content root of the plug-in's assets.
	virtual FString GetMountedAssetPath() const = 0;

	virtual EPluginType GetType() const = 0;
	virtual bool IsEnabled() const = 0;
	virtual bool CanContainContent() const = 0;

	virtual const FPluginDescriptor& GetDescriptor() const = 0;
};
