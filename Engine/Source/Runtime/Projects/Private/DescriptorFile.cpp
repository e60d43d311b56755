/*
 * Loads a JSON descriptor in steps: file to text, text to root object, then an array of objects
 * through a caller's callback. A step returns false on failure, with a reason worded for the
 * person editing the descriptor. Reasons about array entries carry no file name; Fail can put one
 * in front.
 */
#include "DescriptorFile.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

bool FDescriptorFile::LoadText(const FString& FileName, FString& OutText, FText& OutFailReason)
{
	if (!FFileHelper::LoadFileToString(OutText, *FileName))
	{
		return Fail(FileName, FText::FromString(TEXT("cannot be read; check that the file exists and may be read")), OutFailReason);
	}
	return true;
}

bool FDescriptorFile::Parse(const FString& Text, const FString& FileName, TSharedPtr<FJsonObject>& OutRoot, FText& OutFailReason)
{
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	if (FJsonSerializer::Deserialize(Reader, OutRoot) && OutRoot.IsValid())
	{
		return true;
	}
	const FString Where = Reader->GetLineNumber() > 0 ? FString::Printf(TEXT(":%u"), Reader->GetLineNumber()) : FString();
	FString Problem = Reader->GetErrorMessage();
	// The message is continued with "; fix", so a closing period would land mid-sentence.
	Problem.RemoveFromEnd(TEXT("."));
	OutFailReason =
	    FText::FromString(FString::Printf(TEXT("%s%s: %s; fix the descriptor's JSON"), *DisplayName(FileName), *Where, *Problem));
	return false;
}

// A missing field succeeds with no entries. Reading stops at the first bad entry, after earlier
// ones have already gone to ReadEntry, which must set OutFailReason itself before returning false.
bool FDescriptorFile::ReadObjectArray(const FJsonObject& Object, const TCHAR* Name, const TCHAR* EntryForm,
                                      TFunctionRef<bool(const FJsonObject&)> ReadEntry, FText& OutFailReason)
{
	if (!Object.HasField(Name))
	{
		return true;
	}
	const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
	if (!Object.TryGetArrayField(Name, Entries))
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("\"%s\" is not an array; write it as [ %s ]"), Name, EntryForm));
		return false;
	}
	for (const TSharedPtr<FJsonValue>& Entry : *Entries)
	{
		const TSharedPtr<FJsonObject>* EntryObject = nullptr;
		if (!Entry->TryGetObject(EntryObject))
		{
			OutFailReason =
			    FText::FromString(FString::Printf(TEXT("an entry of \"%s\" is not an object; write it as %s"), Name, EntryForm));
			return false;
		}
		if (!ReadEntry(**EntryObject))
		{
			return false;
		}
	}
	return true;
}

bool FDescriptorFile::Fail(const FString& FileName, const FText& Problem, FText& OutFailReason)
{
	// The new text is complete before it is assigned, so Problem may be OutFailReason itself.
	OutFailReason = FText::FromString(DisplayName(FileName) + TEXT(": ") + Problem.ToString());
	return false;
}

// With the project directory /Work/Game/, the path /Work/Game/A/B.json becomes A/B.json; a path
// outside it is returned whole.
FString FDescriptorFile::DisplayName(const FString& FileName)
{
	const FString ProjectDir = FPaths::ProjectDir();
	if (!ProjectDir.IsEmpty() && FileName.StartsWith(ProjectDir))
	{
		return FileName.Mid(ProjectDir.Len());
	}
	return FileName;
}
