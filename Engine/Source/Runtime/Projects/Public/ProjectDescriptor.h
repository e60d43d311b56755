#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

// What a .uproject file says: the project's modules and the plug-ins it enables or disables.
struct PROJECTS_API FProjectDescriptor
{
	int32 FileVersion = 3;
	FString EngineAssociation;
	FString Description;
	TArray<FModuleDescriptor> Modules;
	TArray<FPluginReferenceDescriptor> Plugins;

	// False with the reason, naming the file (and the line for malformed JSON) and what to do.
	bool Load(const FString& FileName, FText& OutFailReason);

	// Text is the file's contents; FileName is only named in the reason.
	bool Read(const FString& Text, const FString& FileName, FText& OutFailReason);
};
