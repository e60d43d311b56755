/*
 * Reads, writes, prints and parses numeric property values, with one template serving eight
 * integer types, float and double. Values are reached through untyped pointers cast to T, so the
 * caller's memory must hold a T. Text import takes one word, parses it with a range check and
 * stores the number only on success; export chooses a format by type. The explicit instantiations
 * at the end emit the members, whose bodies are in this source file.
 */
#include "UObject/NumericProperty.h"

#include "PropertyText.h"

#include <limits>
#include <type_traits>

IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)

FString FNumericProperty::GetNumericPropertyValueToString(const void* Data) const
{
	FString Result;
	ExportTextItem_Direct(Result, Data, nullptr, nullptr, 0);
	return Result;
}

namespace
{
	// The last branch does not test its type: a T that is not listed above would be called
	// "double", so a new type needs its own branch.
	template <typename T>
	const TCHAR* CppNameOf()
	{
		if constexpr (std::is_same_v<T, int8>)
			return TEXT("int8");
		else if constexpr (std::is_same_v<T, uint8>)
			return TEXT("uint8");
		else if constexpr (std::is_same_v<T, int16>)
			return TEXT("int16");
		else if constexpr (std::is_same_v<T, uint16>)
			return TEXT("uint16");
		else if constexpr (std::is_same_v<T, int32>)
			return TEXT("int32");
		else if constexpr (std::is_same_v<T, uint32>)
			return TEXT("uint32");
		else if constexpr (std::is_same_v<T, int64>)
			return TEXT("int64");
		else if constexpr (std::is_same_v<T, uint64>)
			return TEXT("uint64");
		else if constexpr (std::is_same_v<T, float>)
			return TEXT("float");
		else
			return TEXT("double");
	}

	// Integers are parsed at 64 bits and then checked against T. The text 200 is accepted for
	// uint8 but refused for int8, whose maximum is 127, and OutValue is then left alone.
	template <typename T>
	bool ParseNumber(const FString& Word, T& OutValue)
	{
		if constexpr (std::is_same_v<T, float>)
		{
			return UE::PropertyText::ParseFloat(Word, OutValue);
		}
		else if constexpr (std::is_same_v<T, double>)
		{
			return UE::PropertyText::ParseDouble(Word, OutValue);
		}
		else if constexpr (std::is_signed_v<T>)
		{
			int64 Wide = 0;
			if (!UE::PropertyText::ParseSigned(Word, Wide) || Wide < int64(std::numeric_limits<T>::min()) ||
			    Wide > int64(std::numeric_limits<T>::max()))
			{
				return false;
			}
			// The cast is exact only because the range was checked first; without that, 200 would
			// become -56 in an int8.
			OutValue = T(Wide);
			return true;
		}
		else
		{
			uint64 Wide = 0;
			if (!UE::PropertyText::ParseUnsigned(Word, Wide) || Wide > uint64(std::numeric_limits<T>::max()))
			{
				return false;
			}
			OutValue = T(Wide);
			return true;
		}
	}

	// The minimum is printed as signed and the maximum as unsigned, so one format fits both int64
	// and uint64. For uint8 it gives "an integer from 0 to 255 (uint8)".
	template <typename T>
	FString ExpectedText()
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			return FString::Printf(TEXT("a number (%s)"), CppNameOf<T>());
		}
		else
		{
			return FString::Printf(TEXT("an integer from %lld to %llu (%s)"), (long long)std::numeric_limits<T>::min(),
			                       (unsigned long long)std::numeric_limits<T>::max(), CppNameOf<T>());
		}
	}
}

template <typename T>
FString TProperty_Numeric<T>::GetCPPType(FString*, uint32) const
{
	return CppNameOf<T>();
}

template <typename T>
bool TProperty_Numeric<T>::IsFloatingPoint() const
{
	return std::is_floating_point_v<T>;
}

template <typename T>
bool TProperty_Numeric<T>::IsInteger() const
{
	return std::is_integral_v<T>;
}

// A plain cast with no range check, unlike ParseNumber: 300 written to a uint8 is stored as 44.
template <typename T>
void TProperty_Numeric<T>::SetIntPropertyValue(void* Data, int64 Value) const
{
	*static_cast<T*>(Data) = T(Value);
}

template <typename T>
void TProperty_Numeric<T>::SetIntPropertyValue(void* Data, uint64 Value) const
{
	*static_cast<T*>(Data) = T(Value);
}

// For an integer T the fraction is dropped, so 2.9 becomes 2. The caller must keep the truncated
// value within T's range, since C++ leaves other conversions undefined.
template <typename T>
void TProperty_Numeric<T>::SetFloatingPointPropertyValue(void* Data, double Value) const
{
	*static_cast<T*>(Data) = T(Value);
}

template <typename T>
int64 TProperty_Numeric<T>::GetSignedIntPropertyValue(const void* Data) const
{
	return int64(*static_cast<const T*>(Data));
}

// A negative integer wraps: -1 comes back as 18446744073709551615.
template <typename T>
uint64 TProperty_Numeric<T>::GetUnsignedIntPropertyValue(const void* Data) const
{
	return uint64(*static_cast<const T*>(Data));
}

template <typename T>
double TProperty_Numeric<T>::GetFloatingPointPropertyValue(const void* Data) const
{
	return double(*static_cast<const T*>(Data));
}

template <typename T>
void TProperty_Numeric<T>::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	const T Value = *static_cast<const T*>(PropertyValue);
	if constexpr (std::is_same_v<T, float>)
	{
		ValueStr.Append(UE::PropertyText::FormatFloat(Value));
	}
	else if constexpr (std::is_same_v<T, double>)
	{
		ValueStr.Append(UE::PropertyText::FormatDouble(Value));
	}
	else if constexpr (std::is_signed_v<T>)
	{
		ValueStr.Append(FString::Printf(TEXT("%lld"), (long long)Value));
	}
	else
	{
		ValueStr.Append(FString::Printf(TEXT("%llu"), (unsigned long long)Value));
	}
}

// Parses into a local, so a refused word leaves Data unchanged. On success the result is the
// position ReadWord returned, from which the caller can go on reading.
template <typename T>
const TCHAR* TProperty_Numeric<T>::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Word;
	const TCHAR* End = UE::PropertyText::ReadWord(Buffer, Word);
	T Value{};
	if (!ParseNumber(Word, Value))
	{
		return this->ImportError(ErrorText, *ExpectedText<T>(), Buffer);
	}
	*static_cast<T*>(Data) = Value;
	return End;
}

// These must come after the member definitions, and a new number type needs its own line here.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;
