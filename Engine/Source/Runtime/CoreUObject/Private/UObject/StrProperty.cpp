/*
 * Converts string properties to and from text: export writes a quoted string with escapes, and
 * import reads that back or takes bare text.
 */
#include "UObject/StrProperty.h"

#include "PropertyText.h"

IMPLEMENT_FIELD(FStrProperty)

FString FStrProperty::GetCPPType(FString*, uint32) const
{
	return TEXT("FString");
}

void FStrProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	UE::PropertyText::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue));
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Text;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Text);
	// Only an unclosed quote fails, and then Data keeps its value. Empty text is a valid string.
	if (!End)
	{
		return ImportError(ErrorText, TEXT("a closing '\"'"), Buffer);
	}
	SetPropertyValue(Data, Text);
	return End;
}
