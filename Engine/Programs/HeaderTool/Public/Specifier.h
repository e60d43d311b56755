#pragma once

#include "SourceLocation.h"

#include <string>
#include <vector>

// One entry of an annotation's list: `BlueprintReadOnly`, `Config = Game`, `meta = (AllowPrivateAccess = "true")`.
// A quoted value is stored without its quotes; a parenthesised one as its entries in Items.
struct FSpecifier
{
	std::string Name;
	std::string Value;
	std::vector<FSpecifier> Items;
	bool bHasValue = false;
	FSourceLocation Location;
};
