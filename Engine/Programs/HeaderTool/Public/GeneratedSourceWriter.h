#pragma once

#include "CodeWriter.h"
#include "HeaderDesc.h"

#include <string>

// Writes X.gen.cpp: for each reflected type its parameter tables and construct function, the
// classes' native entry points and StaticClass, and the header's compiled-in registration.
class FGeneratedSourceWriter
{
public:
	FGeneratedSourceWriter(const FHeaderDesc& InHeader, const std::string& InModule);

	std::string Write() const;

private:
	std::string Preamble() const;
	std::string Section(const FEnumDesc& Enum) const;
	std::string Section(const FDelegateDesc& Delegate) const;
	std::string Section(const FStructDesc& Struct) const;
	std::string Section(const FClassDesc& Class) const;
	void WriteRegisterNatives(FCodeWriter& Writer, const FClassDesc& Class) const;
	void WriteStaticClass(FCodeWriter& Writer, const FClassDesc& Class) const;
	void WriteClassStatics(FCodeWriter& Writer, const FClassDesc& Class) const;
	std::string RegistrationSection() const;
	std::string RegistrationId() const;

	const FHeaderDesc& Header;
	std::string Module;
	std::string PackageFunction;
	std::string PackageName;
};
