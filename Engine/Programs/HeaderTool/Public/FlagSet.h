#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class EFlagFamily
{
	Class,
	Struct,
	Property,
	Function,
};

// A set of engine flags of one family, written in one fixed order: the family's defining flag
// first (CLASS_Native, CPF_Parm, ...), then the others. "CLASS_None" and the like when empty.
class FFlagSet
{
public:
	explicit FFlagSet(EFlagFamily InFamily);

	// Name is the flag as written in C++ ("CPF_Edit"); only flags the tool emits are known.
	void Add(std::string_view Name);
	bool Has(std::string_view Name) const;
	bool IsEmpty() const;

	std::string Format() const;

private:
	int IndexOf(std::string_view Name) const;

	EFlagFamily Family;
	uint64_t Bits = 0;
};
