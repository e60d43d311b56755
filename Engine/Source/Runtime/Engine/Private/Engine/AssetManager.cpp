/*
 * Keeps a register of primary assets, each known by its type and name, and finds or loads them by
 * that id. StartInitialLoading reads the settings, scans the directories of each type and then
 * loads the startup assets, whose ids are looked up in what the scans filed. Each type has one
 * entry with its directories, its base class and two parallel lists, ids and asset data, which the
 * lookups read. Later scans add to these entries, and no method takes an id out of them.
 */
#include "Engine/AssetManager.h"

#include "AssetRegistry/IAssetRegistry.h"
#include "Content/ContentAssetLoader.h"
#include "Content/ContentLog.h"
#include "Engine/AssetManagerSettings.h"
#include "Engine/PrimaryAssetTypeInfo.h"
#include "Misc/ConfigCacheIni.h"
#include "Settings/ConfigPropertyArray.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const TCHAR* const SettingsSection = TEXT("/Script/Engine.AssetManagerSettings");

	UAssetManager* Singleton = nullptr;

	// Returns an object even when reading failed, so the caller has to look at OutProblem. Only
	// the first problem is passed on.
	UAssetManagerSettings* ReadSettings(FString& OutProblem)
	{
		UAssetManagerSettings* Settings = NewObject<UAssetManagerSettings>(GetTransientPackage());
		TArray<FString> Problems;
		FConfigPropertyArray::Read(Settings, TEXT("PrimaryAssetTypesToScan"), SettingsSection, GGameIni, Problems);
		FConfigPropertyArray::Read(Settings, TEXT("PrimaryAssetsToLoadAtStartup"), SettingsSection, GGameIni, Problems);
		if (!Problems.IsEmpty())
		{
			OutProblem = Problems[0];
		}
		return Settings;
	}
}

UAssetManager& UAssetManager::Get()
{
	if (!Singleton)
	{
		// Unnamed: a manager dropped by Shutdown keeps its name until it is collected.
		Singleton = NewObject<UAssetManager>(GetTransientPackage());
		// The collector does not see a plain static pointer, so without the root the manager could
		// be collected while Singleton still points at it.
		Singleton->AddToRoot();
	}
	return *Singleton;
}

bool UAssetManager::IsInitialized()
{
	return Singleton != nullptr;
}

void UAssetManager::Shutdown()
{
	if (Singleton)
	{
		Singleton->RemoveFromRoot();
		Singleton->MarkAsGarbage();
		// The next Get builds a new manager, which has no types filed until it is scanned again.
		Singleton = nullptr;
	}
}

// Stops at the first failure and keeps what was filed or loaded before it. Settings passed in
// replace the configuration, which is then not read.
bool UAssetManager::StartInitialLoading(FString& OutProblem, const UAssetManagerSettings* Settings)
{
	if (!Settings)
	{
		Settings = ReadSettings(OutProblem);
		// The text is the only sign of failure, so OutProblem has to be empty when the call begins
		// without settings.
		if (!OutProblem.IsEmpty())
		{
			return false;
		}
	}
	for (const FPrimaryAssetTypeInfo& Info : Settings->PrimaryAssetTypesToScan)
	{
		if (!ScanType(Info, OutProblem))
		{
			return false;
		}
	}
	for (const FString& IdText : Settings->PrimaryAssetsToLoadAtStartup)
	{
		if (!LoadStartupAsset(IdText, OutProblem))
		{
			return false;
		}
	}
	return true;
}

bool UAssetManager::ScanType(const FPrimaryAssetTypeInfo& Info, FString& OutProblem)
{
	const FString Where = FString::Printf(TEXT("Config/DefaultGame.ini: [%s] PrimaryAssetTypesToScan"), SettingsSection);
	// Native classes are in memory from the start: nothing to load.
	UClass* BaseClass = Info.AssetBaseClass.Get();
	// Get loads nothing, so a class that is not in memory is refused just like one that does not
	// exist.
	if (Info.PrimaryAssetType == NAME_None || !BaseClass)
	{
		OutProblem = FString::Printf(TEXT("%s: type '%s' needs a PrimaryAssetType and an AssetBaseClass that names a class (%s does not)"),
		                             *Where, *Info.PrimaryAssetType.ToString(), *Info.AssetBaseClass.ToSoftObjectPath().ToString());
		return false;
	}
	TArray<FString> Paths;
	for (const FDirectoryPath& Directory : Info.Directories)
	{
		Paths.Add(Directory.Path);
	}
	const int32 Filed = ScanPathsForPrimaryAssets(Info.PrimaryAssetType, Paths, BaseClass, Info.bHasBlueprintClasses, Info.bIsEditorOnly);
	UE_LOG(LogContent, Log, TEXT("Asset manager: %d %s of type %s"), Filed, Filed == 1 ? TEXT("asset") : TEXT("assets"),
	       *Info.PrimaryAssetType.ToString());
	return true;
}

bool UAssetManager::LoadStartupAsset(const FString& IdText, FString& OutProblem)
{
	const FPrimaryAssetId Id = FPrimaryAssetId::FromString(IdText);
	const FString Where = FString::Printf(TEXT("Config/DefaultGame.ini: [%s] PrimaryAssetsToLoadAtStartup"), SettingsSection);
	FAssetData Asset;
	// Only ids filed by the scans are found: 'Map:Arena' needs an asset named Arena filed under
	// the type Map.
	if (!GetPrimaryAssetData(Id, Asset))
	{
		OutProblem = FString::Printf(TEXT("%s: '%s' is not a known primary asset; write Type:Name for an asset in the folders of its type"),
		                             *Where, *IdText);
		return false;
	}
	FContentError Error;
	if (!FContentAssetLoader::LoadAsset(Asset.GetObjectPathString(), Error))
	{
		OutProblem = Error.ToString();
		return false;
	}
	return true;
}

// Returns how many assets are newly filed, not how many the type has. A second call for a type
// merges the directories but replaces the base class, and assets filed under the earlier class
// stay.
int32 UAssetManager::ScanPathsForPrimaryAssets(FPrimaryAssetType PrimaryAssetType, const TArray<FString>& Paths, UClass* BaseClass,
                                               bool bHasBlueprintClasses, bool bIsEditorOnly, bool bForceSynchronousScan)
{
	FTypeEntry* Entry = const_cast<FTypeEntry*>(FindType(PrimaryAssetType));
	if (!Entry)
	{
		// The pointer leads into the Types array, so it holds only until another type is added.
		Entry = &Types.AddDefaulted_GetRef();
		Entry->Type = PrimaryAssetType;
	}
	Entry->BaseClass = BaseClass;
	for (const FString& Path : Paths)
	{
		Entry->Directories.AddUnique(Path);
	}
	IAssetRegistry::Get().ScanPathsSynchronous(Paths);
	return FileAssets(*Entry);
}

// Ids[i] and Assets[i] describe the same asset, so the two lists must grow together. Running again
// is harmless to the lists: if three assets match and two are already filed, one is added and 1 is
// returned.
int32 UAssetManager::FileAssets(FTypeEntry& Entry) const
{
	int32 Filed = 0;
	for (const FString& Directory : Entry.Directories)
	{
		TArray<FAssetData> Found;
		// The search includes subfolders, so overlapping directories can give the same asset
		// twice; its id is then known with the same package, and it is passed over without a
		// warning.
		IAssetRegistry::Get().GetAssetsByPath(FName(*Directory), Found, true);
		for (const FAssetData& Asset : Found)
		{
			// This finds only classes already in memory; an asset of any other class is left out
			// without a message.
			const UClass* Class = Cast<UClass>(StaticFindObject(UClass::StaticClass(), nullptr, *Asset.AssetClassPath));
			if (!Class || !Entry.BaseClass || !Class->IsChildOf(Entry.BaseClass))
			{
				continue;
			}
			const FPrimaryAssetId Id(Entry.Type, Asset.AssetName);
			const int32 Known = Entry.Ids.Find(Id);
			if (Known == INDEX_NONE)
			{
				Entry.Ids.Add(Id);
				Entry.Assets.Add(Asset);
				++Filed;
			}
			else if (Entry.Assets[Known].PackageName != Asset.PackageName)
			{
				// Ids are type and name, so one name in two folders is one id: the first asset filed keeps it.
				UE_LOG(LogContent, Warning, TEXT("Asset manager: %s and %s are both %s; %s keeps the id (rename one of them)"),
				       *Entry.Assets[Known].GetObjectPathString(), *Asset.GetObjectPathString(), *Id.ToString(),
				       *Entry.Assets[Known].GetObjectPathString());
			}
		}
	}
	return Filed;
}

const UAssetManager::FTypeEntry* UAssetManager::FindType(FPrimaryAssetType Type) const
{
	for (const FTypeEntry& Entry : Types)
	{
		if (Entry.Type == Type)
		{
			return &Entry;
		}
	}
	return nullptr;
}

// Appends to the list and keeps what it held. False means that the type is unknown or that no id
// passed the filter.
bool UAssetManager::GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType, TArray<FPrimaryAssetId>& PrimaryAssetIdList,
                                          EAssetManagerFilter Filter) const
{
	const FTypeEntry* Entry = FindType(PrimaryAssetType);
	if (!Entry)
	{
		return false;
	}
	const int32 Before = PrimaryAssetIdList.Num();
	for (int32 Index = 0; Index < Entry->Ids.Num(); ++Index)
	{
		if (Filter == EAssetManagerFilter::UnloadedOnly && Entry->Assets[Index].IsAssetLoaded())
		{
			continue;
		}
		PrimaryAssetIdList.Add(Entry->Ids[Index]);
	}
	return PrimaryAssetIdList.Num() > Before;
}

// Forces a fresh scan of the given paths, then files again for each type from the type's own
// directories. New assets in a path that no type covers are therefore counted in the result but
// get no id.
int32 UAssetManager::ScanPathsSynchronous(const TArray<FString>& PathsToScan) const
{
	const int32 Found = IAssetRegistry::Get().ScanPathsSynchronous(PathsToScan, true);
	for (FTypeEntry& Entry : Types)
	{
		FileAssets(Entry);
	}
	return Found;
}

// Leaves AssetData untouched when the id is unknown.
bool UAssetManager::GetPrimaryAssetData(const FPrimaryAssetId& PrimaryAssetId, FAssetData& AssetData) const
{
	const FTypeEntry* Entry = FindType(PrimaryAssetId.PrimaryAssetType);
	const int32 Index = Entry ? Entry->Ids.Find(PrimaryAssetId) : INDEX_NONE;
	if (Index == INDEX_NONE)
	{
		return false;
	}
	AssetData = Entry->Assets[Index];
	return true;
}

FString UAssetManager::GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const
{
	FAssetData Asset;
	return GetPrimaryAssetData(PrimaryAssetId, Asset) ? Asset.GetObjectPathString() : FString();
}

// Gives the object only if it is already loaded; LoadPrimaryAsset is the call that loads it.
UObject* UAssetManager::GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
{
	FAssetData Asset;
	return GetPrimaryAssetData(PrimaryAssetId, Asset) ? Asset.FastGetAsset() : nullptr;
}

// Loads before it returns, so there is nothing to wait for. An unknown id gives null, while a
// known asset that fails to load gives a handle with an empty list.
TSharedPtr<FStreamableHandle> UAssetManager::LoadPrimaryAsset(const FPrimaryAssetId& AssetToLoad, const TArray<FName>& LoadBundles)
{
	FAssetData Asset;
	if (!GetPrimaryAssetData(AssetToLoad, Asset))
	{
		return nullptr;
	}
	TArray<UObject*> Loaded;
	if (UObject* Object = Asset.GetAsset())
	{
		Loaded.Add(Object);
	}
	return MakeShared<FStreamableHandle>(MoveTemp(Loaded));
}
