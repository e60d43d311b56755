#pragma once

#include "CoreMinimal.h"

enum class EContentAssetKind : uint8
{
	DataAsset,  // ".asset"
	Level,      // ".level"
	StaticMesh, // ".mesh"
};

// Where an object path's asset lives on disk.
struct FContentAssetFile
{
	// "/Game/Maps/Sample" and "Sample" for "/Game/Maps/Sample.Sample".
	FString PackageName;
	FString ObjectName;

	// The file on disk, and the name that messages show for it.
	FString FilePath;
	FString DisplayPath;

	EContentAssetKind Kind = EContentAssetKind::DataAsset;

	// "/Game/Maps/Sample.Sample".
	FString ObjectPath() const { return PackageName + TEXT(".") + ObjectName; }
};
