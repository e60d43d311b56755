#pragma once

#include "CoreMinimal.h"

// What the game reads from a project (.uproject) or plug-in (.uplugin) descriptor.
struct FProjectDescriptorFile
{
	// "Modules": [{ "Name": ... }], in file order.
	TArray<FString> ModuleNames;

	// .uproject: "Plugins": [{ "Name": ..., "Enabled": true }], the enabled ones.
	TArray<FString> EnabledPlugins;

	// .uplugin: "CanContainContent".
	bool bCanContainContent = false;

	// False with the problem when the file cannot be read or is not a JSON object.
	static bool Load(const FString& FilePath, FProjectDescriptorFile& OutDescriptor, FString& OutProblem);
};
