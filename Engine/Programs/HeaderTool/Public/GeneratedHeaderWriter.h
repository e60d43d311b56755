#pragma once

#include "HeaderDesc.h"

#include <string>

// Writes X.generated.h: the file id, the GENERATED_BODY macro of each class and structure, the
// delegate macros, and the declarations other translation units call.
class FGeneratedHeaderWriter
{
public:
	FGeneratedHeaderWriter(const FHeaderDesc& InHeader, const std::string& InModule);

	std::string Write() const;

private:
	std::string Preamble() const;
	std::string Section(const FEnumDesc& Enum) const;
	std::string Section(const FDelegateDesc& Delegate) const;
	std::string Section(const FStructDesc& Struct) const;
	std::string Section(const FClassDesc& Class) const;
	std::string MacroName(int Line, const char* Suffix) const;

	const FHeaderDesc& Header;
	std::string Module;
	std::string Api;
	std::string FileId;
};
