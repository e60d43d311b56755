/*
 * Writes property values as text by looking at the kind of property. FormatValue handles a single
 * value and calls itself through the struct and array helpers for nested ones; FormatResult puts a
 * name, or the names of a struct's fields, before the values. Kinds without a rule of their own
 * use the engine's export text.
 */
#include "Content/PropertyValueFormatter.h"

#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"

#include <charconv>
#include <cmath>

namespace
{
	// Without a precision, to_chars gives the shortest digits that read back as the same value.
	// The type matters: 0.1f prints as 0.1, but widened to double first it would show many more
	// digits.
	template <typename T>
	FString FormatShortest(T Value)
	{
		if (std::isnan(Value))
		{
			return TEXT("NaN");
		}
		if (std::isinf(Value))
		{
			return Value > 0 ? TEXT("Inf") : TEXT("-Inf");
		}
		char Buffer[64];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		FString Text;
		bool bHasPointOrExponent = false;
		for (const char* Cursor = Buffer; Cursor != Result.ptr; ++Cursor)
		{
			bHasPointOrExponent = bHasPointOrExponent || *Cursor == '.' || *Cursor == 'e';
			Text.AppendChar(TCHAR(*Cursor));
		}
		// Keeps whole numbers recognizable as floating point: 2 becomes 2.0, while 0.5 and 1e+20
		// stay as they are.
		if (!bHasPointOrExponent)
		{
			Text += TEXT(".0");
		}
		return Text;
	}

	FString FormatEnumerator(const UEnum* Enum, int64 Value)
	{
		const FString Name = Enum ? Enum->GetNameStringByValue(Value) : FString();
		// A value without an enumerator name, or a missing enum, prints as its number.
		return Name.IsEmpty() ? FString::Printf(TEXT("%lld"), static_cast<long long>(Value)) : Name;
	}

	FString FormatStruct(const UScriptStruct* Struct, const void* Value, const TCHAR* Separator)
	{
		FString Text;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			// Each field adds at least an '=', so empty text means the first field.
			if (!Text.IsEmpty())
			{
				Text += Separator;
			}
			Text += It->GetName() + TEXT("=") + FPropertyValueFormatter::FormatValue(*It, It->ContainerPtrToValuePtr<void>(Value));
		}
		return Text;
	}

	FString FormatArray(const FArrayProperty* ArrayProperty, const void* Value)
	{
		FScriptArrayHelper Helper(ArrayProperty, Value);
		FString Text = TEXT("(");
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			if (Index > 0)
			{
				Text += TEXT(",");
			}
			Text += FPropertyValueFormatter::FormatValue(ArrayProperty->Inner, Helper.GetRawPtr(Index));
		}
		return Text + TEXT(")");
	}
}

FString FPropertyValueFormatter::FormatResult(const FProperty* ReturnProperty, const void* Value)
{
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(ReturnProperty))
	{
		// The iterator is false for a struct without reflected fields, which then falls through to
		// the export text.
		if (TFieldIterator<FProperty>(StructProperty->Struct))
		{
			// Only the outer fields are parted by spaces; nested structs use commas in brackets,
			// as in 'Heat=21.5 Wind=(X=1.0,Y=0.0)'.
			return FormatStruct(StructProperty->Struct, Value, TEXT(" "));
		}
	}
	return ReturnProperty->GetName() + TEXT("=") + FormatValue(ReturnProperty, Value);
}

FString FPropertyValueFormatter::FormatValue(const FProperty* Property, const void* Value)
{
	if (const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Property))
	{
		return FormatFloat(FloatProperty->GetPropertyValue(Value));
	}
	if (const FDoubleProperty* DoubleProperty = CastField<FDoubleProperty>(Property))
	{
		return FormatDouble(DoubleProperty->GetPropertyValue(Value));
	}
	if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
	{
		return BoolProperty->GetPropertyValue(Value) ? TEXT("True") : TEXT("False");
	}
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		return FormatEnumerator(EnumProperty->GetEnum(), EnumProperty->GetValue(Value));
	}
	// A byte property without an enum is a plain number and goes on to the export text.
	if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property); ByteProperty && ByteProperty->Enum)
	{
		return FormatEnumerator(ByteProperty->Enum, ByteProperty->GetPropertyValue(Value));
	}
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		if (TFieldIterator<FProperty>(StructProperty->Struct))
		{
			return TEXT("(") + FormatStruct(StructProperty->Struct, Value, TEXT(",")) + TEXT(")");
		}
	}
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		return FormatArray(ArrayProperty, Value);
	}
	FString Text;
	Property->ExportTextItem_Direct(Text, Value, nullptr, nullptr, 0);
	return Text;
}

FString FPropertyValueFormatter::FormatFloat(float Value)
{
	return FormatShortest(Value);
}

FString FPropertyValueFormatter::FormatDouble(double Value)
{
	return FormatShortest(Value);
}
