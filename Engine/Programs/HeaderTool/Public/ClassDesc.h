#pragma once

#include "AggregateDesc.h"
#include "FunctionDesc.h"
#include "ReflectionFlags.h"
#include "SourceLocation.h"

#include <string>
#include <vector>

// A UCLASS.
struct FClassDesc : FAggregateDesc
{
	std::vector<FFunctionDesc> Functions; // in declaration order
	bool bDeclaresConstructor = false;
	// A class that must do work in its hot-reload constructor declares it; the generated body then does not.
	bool bDeclaresVTableHelperConstructor = false;
	// Set when the class declares its own destructor; otherwise the generated body declares one.
	FSourceLocation DestructorLocation;

	// Filled by the checking pass.
	FClassFlags Flags;
	std::string ConfigName;  // empty: the base's
	std::string WithinClass; // "UEngine", or empty
	FSourceLocation WithinLocation;

	// The UFUNCTIONs in alphabetical order, as the tables list them; events left out when bNativeOnly.
	std::vector<const FFunctionDesc*> FunctionsByName(bool bNativeOnly) const;
};
