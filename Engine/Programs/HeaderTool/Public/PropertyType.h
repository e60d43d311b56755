#pragma once

#include <string>
#include <vector>

// What the generated FPropertyParams say about a property's type; filled by the checking pass.
// Each string holds the C++ text written after its field's '=' (empty: the field is left out).
struct FPropertyType
{
	std::string Kind;    // an EPropertyKind enumerator: "Int", "Struct", "Array", ...
	std::string OpsType; // the C++ type given to TypeOps<>
	std::string ClassFunc;
	std::string MetaClassFunc;
	std::string StructFunc;
	std::string EnumFunc;
	std::string SignatureFunc;
	std::vector<FPropertyType> Inner; // the element of an array: none or one
};
