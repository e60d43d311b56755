#pragma once

#include "CoreMinimal.h"

class UObject;

// What the asset registry knows of one asset file without loading it.
struct ENGINE_API FAssetData
{
	// "/Game/Folder/Asset", "/Game/Folder" and "Asset".
	FName PackageName;
	FName PackagePath;
	FName AssetName;

	// The reflected class the file names, "/Script/Module.Class"; "/Script/Engine.World" for levels.
	FString AssetClassPath;

	bool IsValid() const { return AssetName != NAME_None; }

	// "/Game/Folder/Asset.Asset".
	FString GetObjectPathString() const;

	// The asset's object when it is in memory; never loads.
	UObject* FastGetAsset() const;

	bool IsAssetLoaded() const { return FastGetAsset() != nullptr; }

	// The asset's object, loading it when it is not in memory; null, with the error logged, when it
	// does not load.
	UObject* GetAsset() const;
};
