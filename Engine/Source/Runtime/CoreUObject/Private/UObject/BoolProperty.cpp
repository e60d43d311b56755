/*
 * Converts a reflected bool to and from text: export writes True or False, and import also takes 1
 * or 0.
 */
#include "UObject/BoolProperty.h"

#include "PropertyText.h"

IMPLEMENT_FIELD(FBoolProperty)

FString FBoolProperty::GetCPPType(FString*, uint32) const
{
	return TEXT("bool");
}

void FBoolProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	ValueStr.Append(GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False"));
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Word;
	// FString's == ignores case, so the exported True matches here. Data is written only after a
	// match; other words leave it unchanged.
	const TCHAR* End = UE::PropertyText::ReadWord(Buffer, Word);
	if (Word == TEXT("true") || Word == TEXT("1"))
	{
		SetPropertyValue(Data, true);
		return End;
	}
	if (Word == TEXT("false") || Word == TEXT("0"))
	{
		SetPropertyValue(Data, false);
		return End;
	}
	return ImportError(ErrorText, TEXT("True or False"), Buffer);
}
