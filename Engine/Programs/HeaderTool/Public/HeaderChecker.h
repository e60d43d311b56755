#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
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
	FHeaderChecker(const std::string& InModule, FDiagnostics& InDiagnostics);

	void Check(std::vector<FHeaderDesc>& Headers);

private:
	struct FDeclaration
	{
		std::string File;
		int Line = 0;
		int Column = 0;
	};

	void RegisterTypes(const std::vector<FHeaderDesc>& Headers);
	void RegisterName(const std::string& Name, const std::string& File, int Line, int Column);
	void CheckGeneratedInclude(const FHeaderDesc& Header);
	void CheckStray(const FStrayAnnotation& Stray);
	void CheckEnum(FEnumDesc& Enum);
	void CheckDelegate(FDelegateDesc& Delegate);
	void CheckStruct(FStructDesc& Struct);
	void CheckClass(FClassDesc& Class);
	void CheckClassBase(const FClassDesc& Class);
	void CheckGeneratedBody(const std::vector<std::pair<int, int>>& Bodies, const std::string& Name, int Line, int Column);
	void CheckProperty(FPropertyDesc& Property, const std::string& Owner);
	void CheckFunction(FFunctionDesc& Function, const FClassDesc& Class);
	void CheckFunctionFlags(FFunctionDesc& Function);
	void CheckReturnValue(FFunctionDesc& Function, const std::string& What);
	// What names the parameter's holder in messages: "UFUNCTION 'UFoo::Add'", "delegate 'FOnChanged'".
	void CheckParameter(FPropertyDesc& Parameter, const std::string& What);
	void CheckPrefix(const std::string& Name, const std::string& Prefixes, const std::string& What, int Line, int Column);
	void Error(int Line, int Column, const std::string& Message);

	std::string Module;
	FDiagnostics& Diagnostics;
	FTypeResolver Resolver;
	std::map<std::string, FDeclaration> Declarations;
	std::string File;
};
