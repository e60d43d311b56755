#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"

// "EnabledByDefault" of a plug-in: unspecified means enabled, for a plug-in of the project.
enum class EPluginEnabledByDefault : uint8
{
	Unspecified,
	Enabled,
	Disabled,
};

// What a .uplugin file says: the plug-in's names, whether it has content, and its modules.
struct PROJECTS_API FPluginDescriptor
{
	int32 FileVersion = 3;
	FString VersionName;
	FString FriendlyName;
	FString Description;
	bool bCanContainContent = false;
	EPluginEnabledByDefault EnabledByDefault = EPluginEnabledByDefault::Unspecified;
	TArray<FModuleDescriptor> Modules;

	// False with the reason, naming the file (and the line for malformed JSON) and what to do.
	bool Load(const FString& FileName, FText& OutFailReason);

	// Text is the file's contents; FileName is only named in the reason.
	bool Read(const FString& Text, const FString& FileName, FText& OutFailReason);
};
