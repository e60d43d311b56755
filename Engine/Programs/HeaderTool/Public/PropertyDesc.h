#pragma once

#include "AccessSpecifier.h"
#include "FlagSet.h"
#include "PropertyType.h"
#include "Specifier.h"
#include "TypeDesc.h"

#include <string>
#include <vector>

// A reflected property of a class or structure, or a parameter or return value of a function or delegate.
struct FPropertyDesc
{
	std::string Name;
	FTypeDesc Type;
	std::vector<FSpecifier> Specifiers;
	EAccessSpecifier Access = EAccessSpecifier::Public;
	int Line = 0;
	int Column = 0;

	// Where the declaration used syntax the tool refuses; 0 when it did not.
	int BitfieldLine = 0;
	int BitfieldColumn = 0;
	int ArrayLine = 0;
	int ArrayColumn = 0;

	// Parameters only: a C++ default argument was given.
	bool bHasDefault = false;
	bool bIsReturnValue = false;

	// Filled by the checking pass.
	FPropertyType Resolved;
	FFlagSet Flags{EFlagFamily::Property};
	FFlagSet InnerFlags{EFlagFamily::Property};

	// A non-const reference parameter: written back to the caller.
	bool IsOutParameter() const { return Type.bReference && !Type.bConst; }
};
