/*
 * Moves property values marked CPF_Config between an object and the configuration cache.
 * LoadConfig and SaveConfig walk the properties of the object's class, choose a file and section
 * for each, and pass them to LoadProperty and SaveProperty. Those handle arrays element by element
 * and leave single values to ImportConfigValue and ExportConfigValue. A key that is absent leaves
 * the property untouched, so the values the object already has act as defaults.
 */
#include "CoreUObjectLog.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/ArrayProperty.h"
#include "UObject/BoolProperty.h"
#include "UObject/Class.h"
#include "UObject/NameProperty.h"
#include "UObject/Object.h"
#include "UObject/ScriptArrayHelper.h"
#include "UObject/StrProperty.h"
#include "UObject/UnrealType.h"

namespace
{
	// A class's config name is the short name of its configuration branch ("Engine", "GameUserSettings").
	FString ConfigFilenameOf(const UObject* Object, const TCHAR* Filename)
	{
		return Filename ? FString(Filename) : Object->GetClass()->ClassConfigName.ToString();
	}

	// GlobalConfig values are shared by every subclass, so they live in the declaring class's section.
	FString SectionOf(const FProperty* Property, const UClass* ConfigClass)
	{
		// The cast gives null when the owner is not a class, and ConfigClass is then used even for
		// a GlobalConfig property.
		const UClass* Declaring = Cast<UClass>(Property->GetOwnerStruct());
		return (Property->HasAnyPropertyFlags(CPF_GlobalConfig) && Declaring ? Declaring : ConfigClass)->GetPathName();
	}

	// Strings and names are the text as it stands in the file; other types read their text form.
	void ImportConfigValue(const FProperty* Property, void* Value, UObject* Object, const FString& Text, const FString& Where)
	{
		if (const FStrProperty* Str = CastField<FStrProperty>(Property))
		{
			Str->SetPropertyValue(Value, Text);
			return;
		}
		if (const FNameProperty* Name = CastField<FNameProperty>(Property))
		{
			Name->SetPropertyValue(Value, FName(Text));
			return;
		}
		// The error device is null because the warning below reports the failure, with the file,
		// section and key.
		if (!Property->ImportText_Direct(*Text, Value, Object, 0, nullptr))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("%s: '%s' is not a value of %s; %s keeps its value"), *Where, *Text,
			       *Property->GetCPPType(), *Property->GetName());
		}
	}

	// The counterpart of ImportConfigValue: strings and names are written raw because they are
	// read back raw. Both functions must treat the same types specially, or a saved value would
	// not load again.
	FString ExportConfigValue(const FProperty* Property, const void* Value, UObject* Object)
	{
		if (const FStrProperty* Str = CastField<FStrProperty>(Property))
		{
			return Str->GetPropertyValue(Value);
		}
		if (const FNameProperty* Name = CastField<FNameProperty>(Property))
		{
			return Name->GetPropertyValue(Value).ToString();
		}
		FString Text;
		Property->ExportTextItem_Direct(Text, Value, nullptr, Object, 0);
		return Text;
	}

	void LoadProperty(UObject* Object, FProperty* Property, const FString& Section, const FString& Filename)
	{
		const FString Key = Property->GetName();
		const FString Where = FString::Printf(TEXT("%s [%s] %s"), *Filename, *Section, *Key);
		void* Value = Property->ContainerPtrToValuePtr<void>(Object);
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			TArray<FString> Texts;
			// An empty array and a missing key read alike: both leave the property as it is.
			if (GConfig->GetArray(*Section, *Key, Texts, Filename) == 0)
			{
				return;
			}
			FScriptArrayHelper Elements(Array, Value);
			// The file's list replaces the array rather than adding to it: three texts give three
			// elements. A text that cannot be imported still keeps its place, with its element as
			// Resize left it.
			Elements.Resize(Texts.Num());
			for (int32 Index = 0; Index < Texts.Num(); ++Index)
			{
				ImportConfigValue(Array->Inner, Elements.GetRawPtr(Index), Object, Texts[Index], Where);
			}
			return;
		}
		// Booleans are read by the config's own GetBool instead of the property's text import. The
		// local is copied only when the key was found.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool bValue = false;
			if (GConfig->GetBool(*Section, *Key, bValue, Filename))
			{
				Bool->SetPropertyValue(Value, bValue);
			}
			return;
		}
		FString Text;
		if (GConfig->GetString(*Section, *Key, Text, Filename))
		{
			ImportConfigValue(Property, Value, Object, Text, Where);
		}
	}

	void SaveProperty(UObject* Object, FProperty* Property, const FString& Section, const FString& Filename)
	{
		const FString Key = Property->GetName();
		const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Elements(Array, Value);
			TArray<FString> Texts;
			for (int32 Index = 0; Index < Elements.Num(); ++Index)
			{
				Texts.Add(ExportConfigValue(Array->Inner, Elements.GetRawPtr(Index), Object));
			}
			GConfig->SetArray(*Section, *Key, Texts, Filename);
			return;
		}
		GConfig->SetString(*Section, *Key, *ExportConfigValue(Property, Value, Object), Filename);
	}
}

// ConfigClass changes only which section is read, not which properties: the loop still covers the
// object's own class. GlobalConfig properties declared by a class ignore it and use that class's
// section. Without a configuration the call does nothing.
void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename)
{
	if (!GConfig)
	{
		return;
	}
	const UClass* SectionClass = ConfigClass ? ConfigClass : GetClass();
	const FString File = ConfigFilenameOf(this, Filename);
	for (TFieldIterator<FProperty> It(GetClass()); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Config))
		{
			LoadProperty(this, *It, SectionOf(*It, SectionClass), File);
		}
	}
}

// A property is written when it has CPF_Config and all the required flags. The section comes from
// the object's own class, so values loaded through another ConfigClass are saved under this one,
// apart from GlobalConfig properties.
bool UObject::SaveConfig(EPropertyFlags RequiredPropertyFlags, const TCHAR* Filename)
{
	if (!GConfig)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("SaveConfig: %s cannot be saved before the configuration is loaded"), *GetFullName());
		return false;
	}
	const FString File = ConfigFilenameOf(this, Filename);
	for (TFieldIterator<FProperty> It(GetClass()); It; ++It)
	{
		if (It->HasAllPropertyFlags(RequiredPropertyFlags) && It->HasAnyPropertyFlags(CPF_Config))
		{
			const FString Section = SectionOf(*It, GetClass());
			SaveProperty(this, *It, Section, File);
			// A save writes the file even when nothing changed, so the file always shows the object.
			GConfig->MarkSectionChanged(*Section, File);
		}
	}
	// Sections are only marked inside the loop, and the file is flushed once after it. The result
	// is that of the flush, which runs even when no property matched.
	return GConfig->Flush(false, File);
}
