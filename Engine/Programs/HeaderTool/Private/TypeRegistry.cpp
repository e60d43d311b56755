/*
 * Holds the types a header may refer to, keyed by C++ name: the intrinsic classes, those from
 * manifests and those from the module's own headers. Unannotated types go in a separate table,
 * which Find never consults, so that they can be recognised without counting as reflected.
 */
#include "TypeRegistry.h"

namespace
{
	struct FIntrinsicClass
	{
		const char* Name;
		const char* Base;
	};

	// The object system's own classes, which CoreUObject defines in C++ and registers itself.
	constexpr FIntrinsicClass IntrinsicClasses[] = {
	    {"UObject", ""},         {"UField", "UObject"}, {"UStruct", "UField"},    {"UScriptStruct", "UStruct"},
	    {"UClass", "UStruct"},   {"UEnum", "UField"},   {"UFunction", "UStruct"}, {"UDelegateFunction", "UFunction"},
	    {"UPackage", "UObject"},
	};
}

FTypeRegistry::FTypeRegistry(const std::string& InModule) : Module(InModule)
{
	for (const FIntrinsicClass& Intrinsic : IntrinsicClasses)
	{
		Add(FKnownType{EKnownKind::Class, Intrinsic.Name, Intrinsic.Base, "CoreUObject"});
	}
}

// The first entry under a name wins, because emplace leaves an existing key alone. The constructor
// adds the intrinsic classes before anything else, so a later type can't replace them.
void FTypeRegistry::Add(const FKnownType& Type)
{
	Types.emplace(Type.CppName(), Type);
}

void FTypeRegistry::AddManifest(const FManifest& Manifest)
{
	for (const FKnownType& Type : Manifest.Types)
	{
		Add(Type);
	}
}

void FTypeRegistry::AddHeaders(const std::vector<FHeaderDesc>& Headers)
{
	// Headers go through the same manifest form as dependencies do, so both yield the same kind of
	// entry.
	AddManifest(FManifest::FromHeaders(Headers, Module));
	for (const FHeaderDesc& Header : Headers)
	{
		for (const FPlainTypeDesc& Plain : Header.PlainTypes)
		{
			PlainTypes.emplace(Plain.Name, Plain);
		}
	}
}

const FKnownType* FTypeRegistry::Find(const std::string& CppName) const
{
	const auto Found = Types.find(CppName);
	return Found == Types.end() ? nullptr : &Found->second;
}

// Null means either an unknown name or a type that isn't a class; call Find as well to tell them
// apart.
const FKnownType* FTypeRegistry::FindClass(const std::string& Name) const
{
	const FKnownType* Type = Find(Name);
	return Type && Type->Kind == EKnownKind::Class ? Type : nullptr;
}

const FPlainTypeDesc* FTypeRegistry::FindPlain(const std::string& Name) const
{
	const auto Found = PlainTypes.find(Name);
	return Found == PlainTypes.end() ? nullptr : &Found->second;
}
