#pragma once

#include "SourceLocation.h"

#include <string>
#include <vector>

// A C++ type as written in a declaration: `const TArray<TObjectPtr<UFoo>>&`, `UClass*`, `EFoo::Type`.
struct FTypeDesc
{
	// The possibly qualified name without template arguments: "TArray", "EEndPlayReason::Type", "int32".
	std::string Name;
	// Template arguments; a non-type argument keeps its text in Name.
	std::vector<FTypeDesc> TemplateArguments;
	bool bHasTemplateArguments = false;
	bool bConst = false;
	int PointerCount = 0;
	bool bReference = false;
	bool bRValueReference = false;
	FSourceLocation Location;

	// Without const or references: "TArray<int32>", "UObject*", "const UObject*" (const of the pointee stays).
	std::string DecayedSpelling() const;

	// As declared: "const FString&".
	std::string DeclaredSpelling() const;

	// The name and its template arguments only: "TObjectPtr<UObject>".
	std::string BaseSpelling() const;

	bool IsVoid() const;
};
