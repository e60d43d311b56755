#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"

class UObject;
struct FLevelDescription;

// Loads content by object path from the mounted folders: data assets become objects of their
// reflected class, levels become descriptions for the level loader. Game thread only.
class ENGINE_API FContentAssetLoader
{
public:
	// Makes StaticLoadObject and LoadObject<T> load content files through LoadAsset; a failed load
	// logs its error in LogContent. The Engine module installs it during static initialisation;
	// call it again after another hook replaced it.
	static void InstallLoadHook();

	// The data asset at "/Root/Folder/Asset.Asset", created in its package "/Root/Folder/Asset" on
	// the first load and kept for the rest of the run: later loads return the same object. A failed
	// load leaves no object behind. Null with the error.
	static UObject* LoadAsset(const FString& ObjectPath, FContentError& OutError);

	// Reads and parses the level at ObjectPath ("/Game/Maps/Sample" or "/Game/Maps/Sample.Sample"),
	// for the level loader; programs play levels through FPlayableLevel.
	static bool LoadLevel(const FString& ObjectPath, FLevelDescription& OutLevel, FContentError& OutError);
};
