#pragma once

#include "AccessSpecifier.h"
#include "FlagSet.h"
#include "PropertyDesc.h"
#include "Specifier.h"
#include "TypeDesc.h"

#include <optional>
#include <string>
#include <vector>

// A UFUNCTION member of a class.
struct FFunctionDesc
{
	std::string Name;
	std::vector<FSpecifier> Specifiers;
	EAccessSpecifier Access = EAccessSpecifier::Public;
	FTypeDesc ReturnType;
	std::vector<FPropertyDesc> Parameters;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;
	int Line = 0;
	int Column = 0;

	// Filled by the checking pass.
	std::optional<FPropertyDesc> ReturnValue;
	FFlagSet Flags{EFlagFamily::Function};
	bool bIsEvent = false;
};
