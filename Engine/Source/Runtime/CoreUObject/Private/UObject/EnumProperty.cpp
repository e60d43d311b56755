/*
 * Handles a property of an enumeration type with an underlying integer of 1, 2, 4 or 8 bytes.
 * GetValue and SetValue convert between that storage and int64, the form in which the enum text
 * helpers work.
 */
#include "UObject/EnumProperty.h"

#include "EnumText.h"
#include "PropertyText.h"
#include "UObject/Enum.h"

#include <cstring>

IMPLEMENT_FIELD(FEnumProperty)

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FProperty(InOwner, Params), Enum(Params.EnumFunc ? Params.EnumFunc() : nullptr)
{
	// An enumeration is required here, because the other methods use it without a test.
	checkf(Enum, TEXT("Enum property %s has no enumeration in its table"), *GetName());
	checkf(ElementSize == 1 || ElementSize == 2 || ElementSize == 4 || ElementSize == 8, TEXT("Enum property %s: underlying size %d"),
	       *GetName(), ElementSize);
}

FString FEnumProperty::GetCPPType(FString*, uint32) const
{
	return Enum->CppType;
}

int64 FEnumProperty::GetValue(const void* Data) const
{
	// One byte is read as unsigned, the wider sizes as signed: 0xFF in one byte gives 255, 0xFFFF
	// in two gives -1.
	switch (ElementSize)
	{
		case 1:
			return *static_cast<const uint8*>(Data);
		case 2:
			return *static_cast<const int16*>(Data);
		case 4:
			return *static_cast<const int32*>(Data);
		// Means 8 bytes, as the constructor admits no other size.
		default:
			return *static_cast<const int64*>(Data);
	}
}

void FEnumProperty::SetValue(void* Data, int64 Value) const
{
	// The low bytes: little-endian storage of any underlying width.
	std::memcpy(Data, &Value, std::size_t(ElementSize));
}

void FEnumProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	ValueStr.Append(UE::PropertyText::ExportEnumValue(Enum, GetValue(PropertyValue)));
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Word;
	const TCHAR* End = UE::PropertyText::ReadWord(Buffer, Word);
	int64 Value = 0;
	if (!UE::PropertyText::ParseEnumValue(Enum, Word, Value))
	{
		return ImportError(ErrorText, *FString::Printf(TEXT("an enumerator of %s"), *Enum->CppType), Buffer);
	}
	// Reached only with a parsed enumerator, so a failed import leaves the stored value alone.
	SetValue(Data, Value);
	return End;
}
