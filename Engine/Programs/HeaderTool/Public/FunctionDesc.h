/*
 * Describes one UFUNCTION in two stages: the declaration as parsed, then what the checking pass
 * derives from it.
 */
#pragma once

#include "AccessSpecifier.h"
#include "PropertyDesc.h"
#include "ReflectionFlags.h"
#include "SourceLocation.h"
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
	// The type as spelled in the declaration; ReturnValue is its property form and stays empty
	// until the checking pass sets it.
	FTypeDesc ReturnType;
	std::vector<FPropertyDesc> Parameters;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;
	FSourceLocation Location;

	// Filled by the checking pass.
	std::optional<FPropertyDesc> ReturnValue;
	FFunctionFlags Flags;
	bool bIsEvent = false;
};
