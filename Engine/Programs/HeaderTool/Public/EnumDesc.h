#pragma once

#include "SourceLocation.h"
#include "Specifier.h"

#include <string>
#include <vector>

enum class EEnumForm
{
	Regular,    // enum EFoo { A };               names "A"
	Namespaced, // namespace EFoo { enum Type }   names "EFoo::A"
	EnumClass,  // enum class EFoo : uint8 { A }; names "EFoo::A"
};

// A UENUM.
struct FEnumDesc
{
	struct FEnumerator
	{
		std::string Name;
		std::string ValueText; // the explicit value as written, or empty
		FSourceLocation Location;
	};

	std::string Name; // "EFoo", also the reflected name
	EEnumForm Form = EEnumForm::EnumClass;
	std::string UnderlyingType; // as written, or empty
	std::vector<FEnumerator> Enumerators;
	std::vector<FSpecifier> Specifiers;
	FSourceLocation Location;

	// The C++ type that StaticEnum<> takes: "EFoo" or "EFoo::Type".
	std::string CppType() const { return Form == EEnumForm::Namespaced ? Name + "::Type" : Name; }
};
