#pragma once

#include "PropertyKind.h"
#include "TypeDesc.h"

#include <string>
#include <vector>

// What reflection makes of a property's type; filled by the checking pass, spelled by the writers.
struct FPropertyType
{
	EPropertyKind Kind = EPropertyKind::Int;
	// The C++ type the property holds, without const or references.
	FTypeDesc CppType;
	// The reflected type it refers to: the structure, enumeration ("EFoo::Type"), delegate or object
	// class ("UClass" for class references); empty for numbers, strings and arrays.
	std::string TypeName;
	// Class references only: the class the referenced classes derive from.
	std::string MetaClass;
	// Delegates only: the module that declares the signature.
	std::string Module;
	// The element of an array: none or one.
	std::vector<FPropertyType> Inner;
};
