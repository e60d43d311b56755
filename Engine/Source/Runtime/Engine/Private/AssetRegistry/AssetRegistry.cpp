/*
 * Keeps a list of assets found by scanning content folders. A scan resolves each package path to a
 * directory, drops the records held under that path, collects the files there now and finally
 * sorts the whole list. Lookups walk that list without reading the disk, so they know only what
 * the last scans saw.
 */
#include "AssetRegistry/AssetRegistry.h"

#include "Content/ContentLog.h"
#include "Content/ContentMountPoints.h"
#include "Content/ContentTokenizer.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace
{
	const TCHAR* const LevelClassPath = TEXT("/Script/Engine.World");

	// The class a data asset file names on its first statement, read without loading the asset.
	FString ReadAssetClass(const FString& FilePath)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *FilePath))
		{
			return FString();
		}
		const TArray<FContentStatement> Statements = FContentTokenizer::SplitStatements(Text);
		// An unreadable file, or one that does not start with an Asset statement, gives an empty
		// class; ScanFolder still lists the asset.
		return !Statements.IsEmpty() && Statements[0].Keyword.Equals(TEXT("Asset")) ? Statements[0].Rest : FString();
	}

	FString TrimmedFolder(const FString& Path)
	{
		FString Folder = Path;
		// "/Game//" becomes "/Game", while a lone "/" is kept.
		while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
		{
			Folder.LeftChopInline(1);
		}
		return Folder;
	}
}

IAssetRegistry& IAssetRegistry::Get()
{
	static FAssetRegistry Registry;
	return Registry;
}

int32 FAssetRegistry::ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan)
{
	int32 Found = 0;
	for (const FString& InPath : InPaths)
	{
		const FString PackagePath = TrimmedFolder(InPath);
		FString Directory;
		FString Problem;
		if (!FContentMountPoints::Get().ResolveFolder(PackagePath, Directory, Problem))
		{
			UE_LOG(LogContent, Warning, TEXT("Asset registry: %s"), *Problem);
			continue;
		}
		// Dropping the old records first lets a rescan replace them instead of adding duplicates,
		// and clears those of deleted files. With overlapping paths such as /Game and /Game/Maps,
		// a file is listed once but counted in Found for both.
		Forget(PackagePath);
		TArray<FAssetData> Scanned;
		ScanFolder(Directory, PackagePath, Scanned);
		Found += Scanned.Num();
		Assets.Append(Scanned);
	}
	Assets.Sort([](const FAssetData& A, const FAssetData& B) { return A.GetObjectPathString() < B.GetObjectPathString(); });
	return Found;
}

// Directory is joined to file names without a separator, so it must end with a slash; the
// recursive call adds one.
void FAssetRegistry::ScanFolder(const FString& Directory, const FString& PackagePath, TArray<FAssetData>& OutFound) const
{
	TArray<FString> Files;
	IFileManager::Get().FindFiles(Files, *(Directory + TEXT("*")), true, false);
	Files.Sort();
	for (const FString& File : Files)
	{
		const bool bLevel = File.EndsWith(TEXT(".level"));
		if (!bLevel && !File.EndsWith(TEXT(".asset")))
		{
			continue;
		}
		FAssetData Asset;
		const FString Name = FPaths::GetBaseFilename(File);
		Asset.PackagePath = FName(*PackagePath);
		// For /Game/Maps and Arena.level, the package is /Game/Maps/Arena and the asset is Arena.
		Asset.PackageName = FName(*(PackagePath + TEXT("/") + Name));
		Asset.AssetName = FName(*Name);
		Asset.AssetClassPath = bLevel ? FString(LevelClassPath) : ReadAssetClass(Directory + File);
		OutFound.Add(Asset);
	}
	TArray<FString> Folders;
	IFileManager::Get().FindFiles(Folders, *(Directory + TEXT("*")), false, true);
	Folders.Sort();
	for (const FString& Folder : Folders)
	{
		ScanFolder(Directory + Folder + TEXT("/"), PackagePath + TEXT("/") + Folder, OutFound);
	}
}

void FAssetRegistry::Forget(const FString& PackagePath)
{
	Assets.RemoveAll([&PackagePath](const FAssetData& Asset) { return IsInPath(Asset, PackagePath, true); });
}

bool FAssetRegistry::IsInPath(const FAssetData& Asset, const FString& PackagePath, bool bRecursive)
{
	const FString Own = Asset.PackagePath.ToString();
	// The added slash keeps /Game/Maps from matching /Game/MapsOld.
	return Own.Equals(PackagePath, ESearchCase::IgnoreCase) ||
	       (bRecursive && Own.StartsWith(PackagePath + TEXT("/"), ESearchCase::IgnoreCase));
}

bool FAssetRegistry::GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive) const
{
	const FString Folder = TrimmedFolder(PackagePath.ToString());
	for (const FAssetData& Asset : Assets)
	{
		if (IsInPath(Asset, Folder, bRecursive))
		{
			// Appends: what the caller already had in the array stays.
			OutAssetData.Add(Asset);
		}
	}
	// True even when nothing matched; callers must look at the array.
	return true;
}

FAssetData FAssetRegistry::GetAssetByObjectPath(const FString& ObjectPath) const
{
	for (const FAssetData& Asset : Assets)
	{
		if (Asset.GetObjectPathString().Equals(ObjectPath, ESearchCase::IgnoreCase))
		{
			return Asset;
		}
	}
	// Not found: a default record.
	return FAssetData();
}
