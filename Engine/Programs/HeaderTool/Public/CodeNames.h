#pragma once

#include <string>

// The names generated code gives to things, in one place so that the header, the source and the
// package file always agree.
class FCodeNames
{
public:
	// "FID_" and the root-relative path with every character but letters and digits replaced by '_'.
	static std::string FileId(const std::string& RelativePath);

	static std::string PackageName(const std::string& Module);                              // "/Script/Example"
	static std::string PackageFunction(const std::string& Module);                          // "Z_Construct_UPackage__Script_Example"
	static std::string ApiMacro(const std::string& Module);                                 // "EXAMPLE_API"
	static std::string HeaderGuard(const std::string& Module, const std::string& BaseName); // "EXAMPLE_Example_generated_h"

	static std::string EnumFunction(const std::string& Module, const std::string& EnumName);
	static std::string StructFunction(const std::string& StructName);
	static std::string ClassFunction(const std::string& ClassName);
	static std::string FunctionFunction(const std::string& ClassName, const std::string& FunctionName);
	static std::string DelegateFunction(const std::string& Module, const std::string& DelegateName);
	static std::string DelegateParms(const std::string& Module, const std::string& DelegateName);

	// A class or structure's name without its one-letter prefix; delegates too ("OnChanged").
	static std::string WithoutPrefix(const std::string& Name);
};
