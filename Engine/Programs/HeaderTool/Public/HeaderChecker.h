#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "SourceLocation.h"
#include "TypeRegistry.h"
#include "TypeResolver.h"

#include <map>
#include <string>
#include <vector>

// The checking pass over all headers of a module: applies the engine's rules to what the parser
// found, reports every violation, and completes the descriptions with what the generator writes
// (flags, resolved property types, return values). Generation runs only when it reports nothing.
class FHeaderChecker
{
public:
	// Registry knows the module's own types and those of the modules it depends on.
	FHeaderChecker(const FTypeRegistry& InRegistry, FDiagnostics& InDiagnostics);

	void Check(std::vector<FHeaderDesc>& Headers);

	// One per kind of declaration, for std::visit.
	void CheckDeclaration(FEnumDesc& Enum);
	void CheckDeclaration(FDelegateDesc& Delegate);
	void CheckDeclaration(FStructDesc& Struct);
	void CheckDeclaration(FClassDesc& Class);

private:
	void CheckUniqueNames(const std::vector<FHeaderDesc>& Headers);
	void CheckGeneratedInclude(const FHeaderDesc& Header);
	void CheckStray(const FStrayAnnotation& Stray);
	void CheckClassBase(const FClassDesc& Class);
	void CheckStructBase(const FStructDesc& Struct);
	void CheckGeneratedBody(const FAggregateDesc& Desc);
	void CheckProperty(FPropertyDesc& Property, const std::string& Owner);
	void CheckFunction(FFunctionDesc& Function, const FClassDesc& Class);
	void CheckFunctionFlags(FFunctionDesc& Function);
	void CheckReturnValue(FFunctionDesc& Function, const std::string& What);
	// What names the parameter's holder in messages: "UFUNCTION 'UFoo::Add'", "delegate 'FOnChanged'".
	void CheckParameter(FPropertyDesc& Parameter, const std::string& What);
	// Reports a type the resolver refused: an unknown name where it is written, anything else at
	// Location after Refusal ("UPROPERTY of type 'X' is not supported; ").
	void ReportType(const FTypeResolver::FResult& Result, const FSourceLocation& Location, const std::string& Refusal);
	void CheckPrefix(const std::string& Name, const std::string& Prefixes, const std::string& What, const FSourceLocation& Location);
	void Error(const FSourceLocation& Location, const std::string& Message);

	const FTypeRegistry& Registry;
	FDiagnostics& Diagnostics;
	FTypeResolver Resolver;
	std::map<std::string, FSourceLocation> Declarations;
	std::string File;
};
