#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// Spells one family of engine flags. Each family specialises it with Names, one per enumerator in
// the enumeration's order, and None, the spelling of the empty set.
template <typename EFlag>
struct TFlagNames;

// A set of engine flags of one family, written in the family's fixed order whatever the order they
// were added in: "CPF_Parm | CPF_OutParm", or the family's None when empty.
template <typename EFlag>
class TFlagSet
{
public:
	TFlagSet() = default;
	TFlagSet(std::initializer_list<EFlag> Flags)
	{
		for (const EFlag Flag : Flags)
		{
			Add(Flag);
		}
	}

	void Add(EFlag Flag) { Bits |= Bit(Flag); }
	void Add(const TFlagSet& Other) { Bits |= Other.Bits; }
	bool Has(EFlag Flag) const { return (Bits & Bit(Flag)) != 0; }
	bool IsEmpty() const { return Bits == 0; }
	bool operator==(const TFlagSet& Other) const = default;

	std::string Format() const
	{
		using FNames = TFlagNames<EFlag>;
		static_assert(std::size(FNames::Names) == size_t(EFlag::Count), "every flag needs its spelling");
		if (Bits == 0)
		{
			return std::string(FNames::None);
		}
		std::string Result;
		for (size_t Index = 0; Index < std::size(FNames::Names); ++Index)
		{
			if (Bits & (uint64_t(1) << Index))
			{
				Result += (Result.empty() ? "" : " | ") + std::string(FNames::Names[Index]);
			}
		}
		return Result;
	}

private:
	static uint64_t Bit(EFlag Flag) { return uint64_t(1) << static_cast<unsigned>(Flag); }

	uint64_t Bits = 0;
};
