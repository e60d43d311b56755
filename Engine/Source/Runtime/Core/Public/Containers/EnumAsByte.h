/*
 * Keeps an enumeration value as a uint8, casting on the way in and out, so it takes one byte
 * whatever the enum's own underlying type; a default-constructed one holds 0.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

/** Stores an unscoped enumeration in one byte, as reflected properties of such enums do. */
template <typename InEnumType>
class TEnumAsByte
{
	static_assert(std::is_enum_v<InEnumType>, "TEnumAsByte holds enumerations only");

public:
	using EnumType = InEnumType;

	TEnumAsByte() = default;

	TEnumAsByte(EnumType InValue) : Value(static_cast<uint8>(InValue)) {}

	/* Only the low eight bits are kept, so 257 is stored as 1. Being explicit, it keeps plain
	   integers from turning into the enum unnoticed. */
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}

	explicit TEnumAsByte(uint8 InValue) : Value(InValue) {}

	TEnumAsByte& operator=(EnumType InValue)
	{
		Value = static_cast<uint8>(InValue);
		return *this;
	}

	bool operator==(EnumType InValue) const { return static_cast<EnumType>(Value) == InValue; }
	bool operator==(TEnumAsByte Other) const { return Value == Other.Value; }

	operator EnumType() const { return static_cast<EnumType>(Value); }
	EnumType GetValue() const { return static_cast<EnumType>(Value); }
	uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};

template <typename EnumType>
uint32 GetTypeHash(const TEnumAsByte<EnumType>& Enum)
{
	return GetTypeHash(Enum.GetIntValue());
}
