#pragma once

#include "CoreMinimal.h"

class UClass;

// A class that the configuration names by path ("/Script/Engine.PlayerInput").
struct FConfiguredClass
{
	// The class named by Key in Section of the ini file, if it derives from RequiredBase; else the
	// fallback, with a warning when the setting is there but unusable. Without a configuration, the fallback.
	static UClass* Find(const TCHAR* Section, const TCHAR* Key, const FString& IniFile, UClass* RequiredBase, UClass* Fallback);

	// The raw setting; empty when there is none.
	static FString Read(const TCHAR* Section, const TCHAR* Key, const FString& IniFile);
};
