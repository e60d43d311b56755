#pragma once

#include <string>

enum class EKnownKind
{
	Class,
	Struct,
	Enum,
	NamespacedEnum,
	Delegate,
	MulticastDelegate,
};

// A reflected type a module declares, as its manifest lists it.
struct FKnownType
{
	EKnownKind Kind = EKnownKind::Struct;
	std::string Name;   // "AActor", "FVector", "EEndPlayReason" (the namespace of a namespaced enumeration)
	std::string Base;   // classes and structures: the reflected base, or empty
	std::string Module; // the module that declares it

	// How C++ names it: "EEndPlayReason::Type" for a namespaced enumeration, else Name.
	std::string CppName() const { return Kind == EKnownKind::NamespacedEnum ? Name + "::Type" : Name; }
};
