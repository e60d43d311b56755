#pragma once

#include "ClassDesc.h"
#include "Diagnostics.h"
#include "EnumDesc.h"
#include "FunctionDesc.h"
#include "PropertyDesc.h"
#include "Specifier.h"
#include "StructDesc.h"

#include <string>
#include <vector>

// Turns annotation specifiers into engine flags, as the engine maps them. Names compare without
// regard to case. Unknown, misplaced and conflicting specifiers are reported.
class FSpecifierMapper
{
public:
	explicit FSpecifierMapper(FDiagnostics& InDiagnostics);

	void MapClass(FClassDesc& Class);
	void MapStruct(FStructDesc& Struct);
	void MapEnum(const FEnumDesc& Enum);
	// Specifier flags and the access flag; Owner names the class or structure in messages.
	void MapProperty(FPropertyDesc& Property, const std::string& Owner);
	// BlueprintCallable, BlueprintPure, Exec and events; the checking pass adds the rest.
	void MapFunction(FFunctionDesc& Function);

	// The value of meta = (Key = ...), case-insensitive; empty when absent.
	static const FSpecifier* FindMeta(const std::vector<FSpecifier>& Specifiers, const std::string& Key);

private:
	void CheckPropertyConflicts(const FPropertyDesc& Property);
	void CheckPrivateAccess(const FPropertyDesc& Property, const std::string& Owner);
	bool CheckValue(const FSpecifier& Specifier, bool bTakesValue, const std::string& Annotation);
	void ReportUnknown(const FSpecifier& Specifier, const std::string& Annotation);

	FDiagnostics& Diagnostics;
};
