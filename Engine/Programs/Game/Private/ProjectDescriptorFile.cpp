/*
 * Reads a JSON descriptor file into an FProjectDescriptorFile: the text is loaded, parsed to a
 * root object, and names are gathered from its module and plug-in arrays. Only an unreadable file
 * or a root that is no object fails; a missing array or an entry without a name is passed over.
 */
#include "ProjectDescriptorFile.h"

#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

namespace
{
	TArray<FString> EntryNames(const TSharedPtr<FJsonObject>& Root, const TCHAR* Field, bool bOnlyEnabled)
	{
		TArray<FString> Names;
		const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
		if (!Root->TryGetArrayField(Field, Entries))
		{
			return Names;
		}
		for (const TSharedPtr<FJsonValue>& Entry : *Entries)
		{
			const TSharedPtr<FJsonObject>* Object = nullptr;
			FString Name;
			if (!Entry->TryGetObject(Object) || !(*Object)->TryGetStringField(TEXT("Name"), Name))
			{
				continue;
			}
			// An entry that does not say "Enabled" counts as enabled.
			bool bEnabled = true;
			(*Object)->TryGetBoolField(TEXT("Enabled"), bEnabled);
			if (bEnabled || !bOnlyEnabled)
			{
				Names.Add(Name);
			}
		}
		return Names;
	}
}

bool FProjectDescriptorFile::Load(const FString& FilePath, FProjectDescriptorFile& OutDescriptor, FString& OutProblem)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FilePath))
	{
		OutProblem = FString::Printf(TEXT("cannot read '%s'"), *FilePath);
		return false;
	}
	TSharedPtr<FJsonObject> Root;
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	if (!FJsonSerializer::Deserialize(Reader, Root) || !Root.IsValid())
	{
		OutProblem = FString::Printf(TEXT("'%s' is not a JSON object"), *FilePath);
		return false;
	}
	// Reset only once the parse has succeeded: a failed Load leaves the caller's descriptor alone,
	// and a reused one keeps no old names.
	OutDescriptor = FProjectDescriptorFile();
	OutDescriptor.ModuleNames = EntryNames(Root, TEXT("Modules"), false);
	OutDescriptor.EnabledPlugins = EntryNames(Root, TEXT("Plugins"), true);
	Root->TryGetBoolField(TEXT("CanContainContent"), OutDescriptor.bCanContainContent);
	return true;
}
