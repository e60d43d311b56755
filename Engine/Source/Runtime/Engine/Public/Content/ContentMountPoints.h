#pragma once

#include "CoreMinimal.h"
#include "Content/ContentAssetFile.h"

// The content roots: "/Game/" is the project's Content/ folder, mounted from the start at
// FPaths::ProjectContentDir(), and "/<Plugin>/" each plug-in's, registered by the plug-in manager
// (IPluginManager's mount-point delegate); a registration of /Game/ overrides the project's. Object
// paths resolve only to files inside a mounted folder. Game thread only.
class ENGINE_API FContentMountPoints
{
public:
	static FContentMountPoints& Get();

	// RootPath is "/Name/" (the slashes may be left out); ContentDir the folder on disk. A second
	// registration of the same root replaces the first.
	void RegisterMountPoint(const FString& RootPath, const FString& ContentDir);
	void UnRegisterMountPoint(const FString& RootPath);
	bool IsMounted(const FString& RootPath) const;

	// Resolves "/Root/Folder/Asset.Asset" (or the package path "/Root/Folder/Asset") to its file.
	// False with the problem for a malformed path, an unmounted root, a missing file or two files
	// of the same name.
	bool Resolve(const FString& ObjectPath, FContentAssetFile& OutFile, FString& OutProblem) const;

	// Resolves a content folder, "/Root" or "/Root/Folder", to its folder on disk (with a trailing
	// '/'), which need not exist. False with the problem for a malformed path or an unmounted root.
	bool ResolveFolder(const FString& PackagePath, FString& OutDirectory, FString& OutProblem) const;

	// A file's path as messages show it: relative to the project directory when it lies under it.
	static FString DisplayPath(const FString& FilePath);

private:
	struct FMount
	{
		FString RootName;
		FString ContentDir;
	};

	TArray<FMount> Mounts;

	// A registered mount, else the project's own for /Game/.
	bool FindMount(const FString& RootName, FMount& OutMount) const;
};
