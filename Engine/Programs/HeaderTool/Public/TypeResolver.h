#pragma once

#include "PropertyType.h"
#include "TypeDesc.h"

#include <map>
#include <set>
#include <string>

// Decides what a declared type is to reflection. Types of the module being generated are known by
// name; others go by the engine's prefixes: an F type is a structure, an E type an enumeration,
// a U or A type an object class.
class FTypeResolver
{
public:
	struct FResult
	{
		bool bSupported = false;
		FPropertyType Type;
		std::string Advice; // what to do instead, when not supported
	};

	explicit FTypeResolver(const std::string& InModule);

	void AddEnum(const std::string& CppType);
	void AddStruct(const std::string& Name);
	void AddDelegate(const std::string& Name, bool bMulticast);

	// The type as a value: callers handle const and references, which the type itself does not change.
	FResult Resolve(const FTypeDesc& Type) const;

	// "UFoo" and "AFoo": a letter U or A and then an upper-case letter.
	static bool IsObjectClassName(const std::string& Name);

private:
	FResult ResolveTemplate(const FTypeDesc& Type) const;
	FResult ResolvePointer(const FTypeDesc& Type) const;
	FResult ResolveNamed(const FTypeDesc& Type) const;
	FResult ResolveArray(const FTypeDesc& Type) const;
	FResult ResolveObjectTemplate(const FTypeDesc& Type, const std::string& Kind) const;
	FResult Supported(FPropertyType Type) const;
	FResult Unsupported(const std::string& Advice) const;
	bool IsEnumName(const std::string& Name) const;

	std::string Module;
	std::set<std::string> Enums;
	std::set<std::string> Structs;
	std::map<std::string, bool> Delegates; // name -> multicast
};
