/*
 * Describes FName members to the property system and converts them to and from quoted text.
 */
#include "UObject/NameProperty.h"

#include "PropertyText.h"

IMPLEMENT_FIELD(FNameProperty)

FString FNameProperty::GetCPPType(FString*, uint32) const
{
	return TEXT("FName");
}

void FNameProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	UE::PropertyText::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue).ToString());
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Text;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Text);
	if (!End)
	{
		return ImportError(ErrorText, TEXT("a closing '\"'"), Buffer);
	}
	// Reached only when the text was read successfully, so a failed import leaves the old name in
	// place.
	SetPropertyValue(Data, FName(Text));
	return End;
}
