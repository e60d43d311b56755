/*
 * Handles a property stored in one byte that may or may not carry an enumeration. With one, the
 * value goes to and from text as an enumerator through the shared enum text helpers. Without one,
 * the numeric base class does the text work.
 */
#include "UObject/ByteProperty.h"

#include "EnumText.h"
#include "PropertyText.h"
#include "UObject/Enum.h"

IMPLEMENT_FIELD(FByteProperty)

FByteProperty::FByteProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : TProperty_Numeric(InOwner, Params), Enum(Params.EnumFunc ? Params.EnumFunc() : nullptr)
{
}

// An enumeration whose CppType is EColor gives TEnumAsByte<EColor>.
FString FByteProperty::GetCPPType(FString*, uint32) const
{
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->CppType) : FString(TEXT("uint8"));
}

void FByteProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const
{
	if (!Enum)
	{
		TProperty_Numeric::ExportText_Internal(ValueStr, PropertyValue, PortFlags);
		return;
	}
	ValueStr.Append(UE::PropertyText::ExportEnumValue(Enum, *static_cast<const uint8*>(PropertyValue)));
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
                                                FOutputDevice* ErrorText) const
{
	if (!Enum)
	{
		return TProperty_Numeric::ImportText_Internal(Buffer, Data, OwnerObject, PortFlags, ErrorText);
	}
	FString Word;
	const TCHAR* End = UE::PropertyText::ReadWord(Buffer, Word);
	int64 Value = 0;
	// The byte is written only after the word has parsed, so a failed import leaves the old value
	// in place.
	if (!UE::PropertyText::ParseEnumValue(Enum, Word, Value))
	{
		return ImportError(ErrorText, *FString::Printf(TEXT("an enumerator of %s"), *Enum->CppType), Buffer);
	}
	*static_cast<uint8*>(Data) = uint8(Value);
	return End;
}
