#pragma once

#include "CodeWriter.h"
#include "PropertyDesc.h"

#include <string>
#include <string_view>
#include <vector>

// Writes the FPropertyParams of properties and parameters inside a Statics structure, and the
// table that lists them.
class FPropertyParamsWriter
{
public:
	// Container is the type the offset is taken in: the class, the structure or "Parms".
	explicit FPropertyParamsWriter(const std::string& InContainer);

	// One commented block per property, separated by blank lines, then the Properties table.
	// Writes nothing for no properties.
	void WriteAll(FCodeWriter& Writer, const std::vector<const FPropertyDesc*>& Properties) const;

	// The C++ name of a property's parameter block: its own name unless a Statics member has it.
	static std::string VariableName(const std::string& PropertyName);

	// The EPropertyKind enumerator of the runtime: "Int", "Struct", ...
	static std::string_view KindName(EPropertyKind Kind);

	// The fields that name the referenced type: "ClassFunc = &AActor::StaticClass", ...
	static std::vector<std::string> TypeFunctions(const FPropertyType& Type);

private:
	void WriteProperty(FCodeWriter& Writer, const FPropertyDesc& Property) const;
	void WriteParams(FCodeWriter& Writer, const std::string& Variable, const std::string& Name, const FPropertyType& Type,
	                 const std::string& Flags, const std::string& Offset, const std::string& Inner) const;

	std::string Container;
};
