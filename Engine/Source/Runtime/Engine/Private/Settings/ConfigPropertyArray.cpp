#include "Settings/ConfigPropertyArray.h"

#include "Content/ContentMountPoints.h"
#include "Content/ContentPropertyWriter.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/ArrayProperty.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ScriptArrayHelper.h"

namespace
{
	// The project's Default*.ini, which is what the user edits, where the branch has one.
	FString EditedFile(const FString& Filename)
	{
		const FConfigFile* File = GConfig->FindConfigFile(Filename);
		return File && !File->GetBaseFilenames().IsEmpty() ? File->GetBaseFilenames().Last() : Filename;
	}
}

bool FConfigPropertyArray::Read(UObject* Object, const FName PropertyName, const TCHAR* Section, const FString& Filename,
                                TArray<FString>& OutProblems)
{
	FArrayProperty* Property = CastField<FArrayProperty>(Object->GetClass()->FindPropertyByName(PropertyName));
	if (!Property)
	{
		return false;
	}
	TArray<FString> Values;
	if (!GConfig || GConfig->GetArray(Section, *PropertyName.ToString(), Values, Filename) == 0)
	{
		return true;
	}
	const FString Shown = FContentMountPoints::DisplayPath(EditedFile(Filename));
	FScriptArrayHelper Array(Property, Property->ContainerPtrToValuePtr<void>(Object));
	// The key's values are the whole setting: an object that already read its config is not doubled.
	Array.EmptyValues();
	for (const FString& Value : Values)
	{
		const int32 Index = Array.AddValue();
		FString Problem;
		if (!FContentPropertyWriter::ImportValue(Property->Inner, Value, Array.GetRawPtr(Index), Object, Problem))
		{
			OutProblems.Add(FString::Printf(TEXT("%s: [%s] %s: %s"), *Shown, Section, *PropertyName.ToString(), *Problem));
			Array.Resize(Index);
		}
	}
	return true;
}
