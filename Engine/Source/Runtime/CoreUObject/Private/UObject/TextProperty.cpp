/*
 * Converts FText properties to and from text by way of their display string; export, import and
 * comparison see nothing else of the value.
 */
#include "UObject/TextProperty.h"

#include "PropertyText.h"

IMPLEMENT_FIELD(FTextProperty)

FString FTextProperty::GetCPPType(FString*, uint32) const
{
	return TEXT("FText");
}

void FTextProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	UE::PropertyText::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue).ToString());
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Text;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Text);
	if (!End)
	{
		return ImportError(ErrorText, TEXT("a closing '\"'"), Buffer);
	}
	// The new text is made from the plain string alone, so a localization key does not survive
	// export and import.
	SetPropertyValue(Data, FText::FromString(Text));
	return End;
}

bool FTextProperty::Identical(const void* A, const void* B, uint32) const
{
	// Two texts with the same display string are equal, whatever their source. Case counts: "Stop"
	// and "stop" differ.
	return GetPropertyValue(A).ToString().Equals(GetPropertyValue(B).ToString(), ESearchCase::CaseSensitive);
}
