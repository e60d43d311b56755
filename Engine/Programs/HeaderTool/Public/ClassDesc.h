#pragma once

#include "FlagSet.h"
#include "FunctionDesc.h"
#include "PropertyDesc.h"
#include "Specifier.h"

#include <string>
#include <vector>

// A UCLASS.
struct FClassDesc
{
	std::string Name;
	std::string ApiMacro; // "KELVODA_API", or empty
	std::string BaseName;
	std::string BaseAccess; // "public" when the base is public
	int BaseCount = 0;
	std::vector<FSpecifier> Specifiers;
	std::vector<FPropertyDesc> Properties;
	std::vector<FFunctionDesc> Functions; // in declaration order
	int Line = 0;
	int Column = 0;

	// Every GENERATED_BODY() of the body as line and column; one is expected.
	std::vector<std::pair<int, int>> GeneratedBodies;
	bool bDeclaresConstructor = false;
	int DestructorLine = 0;
	int DestructorColumn = 0;

	// Filled by the checking pass.
	FFlagSet Flags{EFlagFamily::Class};
	std::string ConfigName;  // empty: the base's
	std::string WithinClass; // "UEngine", or empty

	// The UFUNCTIONs in alphabetical order, as the tables list them; events left out when bNativeOnly.
	std::vector<const FFunctionDesc*> FunctionsByName(bool bNativeOnly) const;
};
