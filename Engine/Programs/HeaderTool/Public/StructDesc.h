#pragma once

#include "FlagSet.h"
#include "PropertyDesc.h"
#include "Specifier.h"

#include <string>
#include <utility>
#include <vector>

// A USTRUCT.
struct FStructDesc
{
	std::string Name;
	std::string ApiMacro;
	std::string BaseName;   // empty without a base
	std::string BaseAccess; // as written; empty means public for a struct
	int BaseCount = 0;
	std::vector<FSpecifier> Specifiers;
	std::vector<FPropertyDesc> Properties;
	int Line = 0;
	int Column = 0;

	std::vector<std::pair<int, int>> GeneratedBodies;
	// UFUNCTIONs are refused in structures; the first one is kept to say where.
	int FunctionLine = 0;
	int FunctionColumn = 0;

	// Filled by the checking pass.
	FFlagSet Flags{EFlagFamily::Struct};
};
