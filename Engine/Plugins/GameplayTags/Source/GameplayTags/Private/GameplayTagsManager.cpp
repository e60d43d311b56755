/*
 * Keeps the dictionary of declared tags and answers lookups in it. Get creates the single manager
 * on first use and loads the dictionary from the native tags and the project's tag file;
 * AddNativeGameplayTag can extend it afterwards. Both routes pass through AddTag, which validates
 * a name and declares its ancestors with it. Since a load starts by emptying DeclaredTags, native
 * tags are also remembered in NativeTags.
 */
#include "GameplayTagsManager.h"

#include "GameplayTagsLog.h"
#include "GameplayTagsSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Settings/ConfigPropertyArray.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const TCHAR* const SettingsSection = TEXT("/Script/GameplayTags.GameplayTagsSettings");

	// The project's tag file as its own branch, as the engine keeps it apart from DefaultEngine.ini.
	FString LoadTagBranch()
	{
		TArray<FString> BaseFilenames;
		BaseFilenames.Add(FPaths::ProjectConfigDir() + TEXT("DefaultGameplayTags.ini"));
		return GConfig->LoadBranch(TEXT("GameplayTags"), BaseFilenames, FConfigCacheIni::GetDestIniFilename(TEXT("GameplayTags")));
	}
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
	static UGameplayTagsManager* Manager = nullptr;
	if (!Manager)
	{
		Manager = NewObject<UGameplayTagsManager>(GetTransientPackage(), TEXT("GameplayTagsManager"));
		// The garbage collector does not see the static pointer, so without the root set the
		// manager could be collected while still in use.
		Manager->AddToRoot();
		// Runs after Manager is set, so a call to Get during the load finds this object instead of
		// creating a second.
		Manager->LoadGameplayTagTables();
	}
	return *Manager;
}

void UGameplayTagsManager::LoadGameplayTagTables()
{
	DeclaredTags.Reset();
	// Native tags come from code and cannot be read back from a file, so they are declared again
	// from their own list.
	for (const FName& Tag : NativeTags)
	{
		AddTag(Tag, TEXT("native"));
	}
	// Without a config system the native tags alone are declared.
	if (!GConfig)
	{
		return;
	}
	const FString Filename = LoadTagBranch();
	// A temporary object to receive the rows; it is marked as garbage once they are in the
	// dictionary.
	UGameplayTagsSettings* Settings = NewObject<UGameplayTagsSettings>(GetTransientPackage());
	TArray<FString> Problems;
	FConfigPropertyArray::Read(Settings, FName(TEXT("GameplayTagList")), SettingsSection, Filename, Problems);
	// Problems do not stop the load: the rows that Settings did receive are still declared below.
	for (const FString& Problem : Problems)
	{
		UE_LOG(LogGameplayTags, Error, TEXT("%s"), *Problem);
	}
	for (const FGameplayTagTableRow& Row : Settings->GameplayTagList)
	{
		AddTag(Row.Tag, TEXT("Config/DefaultGameplayTags.ini"));
	}
	Settings->MarkAsGarbage();
}

FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& TagDevComment)
{
	// A refused name stays out of NativeTags, so a reload does not try it again.
	if (!AddTag(TagName, TEXT("native")))
	{
		return FGameplayTag();
	}
	NativeTags.Add(TagName);
	return FGameplayTag(TagName);
}

bool UGameplayTagsManager::AddTag(FName TagName, const FString& Source)
{
	FText Problem;
	if (!IsValidGameplayTagString(TagName.ToString(), &Problem))
	{
		UE_LOG(LogGameplayTags, Error, TEXT("%s: '%s' is not a gameplay tag: %s"), *Source, *TagName.ToString(), *Problem.ToString());
		return false;
	}
	// Declaring A.B.C also declares A.B and A, so a parent needs no entry of its own. The loop
	// ends on the invalid tag that a root returns as its parent.
	for (FGameplayTag Tag(TagName); Tag.IsValid(); Tag = Tag.RequestDirectParent())
	{
		DeclaredTags.Add(Tag.GetTagName());
	}
	return true;
}

FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool bErrorIfNotFound) const
{
	if (IsDictionaryTag(TagName))
	{
		return FGameplayTag(TagName);
	}
	// Asking for NAME_None yields the empty tag silently, even when errors are wanted.
	if (bErrorIfNotFound && TagName != NAME_None)
	{
		UE_LOG(LogGameplayTags, Error, TEXT("Requested gameplay tag %s was not found; declare it in Config/DefaultGameplayTags.ini"),
		       *TagName.ToString());
	}
	return FGameplayTag();
}

bool UGameplayTagsManager::IsDictionaryTag(FName TagName) const
{
	return TagName != NAME_None && DeclaredTags.Contains(TagName);
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
	FGameplayTagContainer Parents;
	// An undeclared tag gives an empty container, as does a root.
	if (!IsDictionaryTag(GameplayTag.GetTagName()))
	{
		return Parents;
	}
	TArray<FGameplayTag> Chain;
	for (FGameplayTag Tag = GameplayTag.RequestDirectParent(); Tag.IsValid(); Tag = Tag.RequestDirectParent())
	{
		// The climb meets the nearest parent first; inserting at the front turns A.B, A into A,
		// A.B for the tag A.B.C.
		Chain.Insert(Tag, 0);
	}
	for (const FGameplayTag& Tag : Chain)
	{
		Parents.AddTag(Tag);
	}
	return Parents;
}

void UGameplayTagsManager::RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const
{
	TArray<FName> Names = DeclaredTags.Array();
	// Sorted by text so that the result does not depend on the order in which the names are
	// stored.
	Names.Sort([](const FName& A, const FName& B) { return A.ToString() < B.ToString(); });
	for (const FName& Name : Names)
	{
		// Adds to whatever the caller's container already holds, skipping tags it has.
		TagContainer.AddTag(FGameplayTag(Name));
	}
}

bool UGameplayTagsManager::IsValidGameplayTagString(const FString& TagString, FText* OutError)
{
	const auto Fail = [OutError](const TCHAR* Problem)
	{
		if (OutError)
		{
			*OutError = FText::FromString(Problem);
		}
		return false;
	};
	// "None" is refused because an FName made from it is NAME_None, which stands for no tag.
	if (TagString.IsEmpty() || TagString == TEXT("None"))
	{
		return Fail(TEXT("the tag is empty"));
	}
	// True while the current part has no characters yet. That catches .A and A..B at the dot, and
	// A. after the loop.
	bool bPartStart = true;
	for (const TCHAR Char : TagString)
	{
		if (Char == TEXT('.'))
		{
			if (bPartStart)
			{
				return Fail(TEXT("a part between dots is empty"));
			}
			bPartStart = true;
			continue;
		}
		if (!FChar::IsAlnum(Char) && Char != TEXT('_'))
		{
			return Fail(TEXT("use only letters, digits and '_' in parts separated by dots"));
		}
		bPartStart = false;
	}
	return bPartStart ? Fail(TEXT("a part between dots is empty")) : true;
}
