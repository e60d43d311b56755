#pragma once

#include "PropertyDesc.h"
#include "SourceLocation.h"
#include "Specifier.h"

#include <string>
#include <vector>

// What a UCLASS and a USTRUCT both have: a name, at most one reflected base, and properties.
struct FAggregateDesc
{
	std::string Name;
	std::string ApiMacro;   // "KELVODA_API", or empty
	std::string BaseName;   // empty without a base
	std::string BaseAccess; // as written: "public", or empty for the default
	int BaseCount = 0;
	FSourceLocation BaseLocation;
	std::vector<FSpecifier> Specifiers;
	std::vector<FPropertyDesc> Properties;
	FSourceLocation Location;

	// Every GENERATED_BODY() of the body; one is expected.
	std::vector<FSourceLocation> GeneratedBodies;

	// Filled by the checking pass: declared by the tool's reader only, defined in C++ elsewhere.
	bool bNoExport = false;
};
