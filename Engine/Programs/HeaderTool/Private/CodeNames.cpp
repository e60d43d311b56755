/*
 * Composes the identifiers that generated code uses for files, packages, types, functions and
 * delegates. Each name is built purely from its arguments, so code that defines a symbol and code
 * that refers to it agree as long as both ask here with the same arguments.
 */
#include "CodeNames.h"

#include <cctype>

// "Game/My-Door.h" becomes "FID_Game_My_Door_h".
std::string FCodeNames::FileId(const std::string& RelativePath)
{
	std::string Id = "FID_";
	for (const char C : RelativePath)
	{
		Id += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
	}
	return Id;
}

std::string FCodeNames::PackageName(const std::string& Module)
{
	return "/Script/" + Module;
}

std::string FCodeNames::PackageFunction(const std::string& Module)
{
	return "Z_Construct_UPackage__Script_" + Module;
}

namespace
{
	std::string Upper(const std::string& Text)
	{
		std::string Result;
		for (const char C : Text)
		{
			Result += char(std::toupper(static_cast<unsigned char>(C)));
		}
		return Result;
	}
}

std::string FCodeNames::ApiMacro(const std::string& Module)
{
	return Upper(Module) + "_API";
}

// Only the module is put in capitals: "Engine" and "Actor" give "ENGINE_Actor_generated_h".
std::string FCodeNames::HeaderGuard(const std::string& Module, const std::string& BaseName)
{
	return Upper(Module) + "_" + BaseName + "_generated_h";
}

std::string FCodeNames::EnumFunction(const std::string& Module, const std::string& EnumName)
{
	return "Z_Construct_UEnum_" + Module + "_" + EnumName;
}

std::string FCodeNames::StructFunction(const std::string& StructName)
{
	return "Z_Construct_UScriptStruct_" + StructName;
}

std::string FCodeNames::ClassFunction(const std::string& ClassName)
{
	return "Z_Construct_UClass_" + ClassName;
}

std::string FCodeNames::FunctionFunction(const std::string& ClassName, const std::string& FunctionName)
{
	return "Z_Construct_UFunction_" + ClassName + "_" + FunctionName;
}

// "Engine" and "FOnHit" give "Z_Construct_UDelegateFunction_Engine_OnHit__DelegateSignature".
std::string FCodeNames::DelegateFunction(const std::string& Module, const std::string& DelegateName)
{
	return "Z_Construct_UDelegateFunction_" + Module + "_" + WithoutPrefix(DelegateName) + "__DelegateSignature";
}

std::string FCodeNames::DelegateParms(const std::string& Module, const std::string& DelegateName)
{
	return "_Script_" + Module + "_event" + WithoutPrefix(DelegateName) + "_Parms";
}

// Drops the first character whatever it is, so the name must still carry its prefix.
std::string FCodeNames::WithoutPrefix(const std::string& Name)
{
	return Name.size() > 1 ? Name.substr(1) : Name;
}
