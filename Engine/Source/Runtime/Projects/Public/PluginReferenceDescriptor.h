#pragma once

#include "CoreMinimal.h"

class FJsonObject;

// One entry of a project's "Plugins": { "Name": "X", "Enabled": true }.
struct PROJECTS_API FPluginReferenceDescriptor
{
	FString Name;
	bool bEnabled = true;

	// False with the reason for an entry without a name.
	bool Read(const FJsonObject& Object, FText& OutFailReason);

	// The array field Name of Object (none when it is absent); false with the reason of the first bad entry.
	static bool ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FPluginReferenceDescriptor>& OutPlugins,
	                      FText& OutFailReason);
};
