#pragma once

#include "AccessSpecifier.h"
#include "PropertyType.h"
#include "ReflectionFlags.h"
#include "SourceLocation.h"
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
	FSourceLocation Location;

	// Where the declaration used syntax the tool refuses; unset when it did not.
	FSourceLocation BitfieldLocation;
	FSourceLocation ArrayLocation;

	// Parameters only: a C++ default argument was given.
	bool bHasDefault = false;
	bool bIsReturnValue = false;

	// Filled by the checking pass.
	FPropertyType Resolved;
	FPropertyFlags Flags;
	FPropertyFlags InnerFlags;

	// A non-const reference parameter: written back to the caller.
	bool IsOutParameter() const { return Type.bReference && !Type.bConst; }
};
