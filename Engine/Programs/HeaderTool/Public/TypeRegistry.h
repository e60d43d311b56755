#pragma once

#include "HeaderDesc.h"
#include "KnownType.h"
#include "Manifest.h"
#include "PlainTypeDesc.h"

#include <map>
#include <string>
#include <vector>

// Every reflected type a module may name: its own, those of the manifests of the modules it depends
// on, and the object system's intrinsic classes (UObject, UClass, ...), which no header declares.
class FTypeRegistry
{
public:
	explicit FTypeRegistry(const std::string& InModule);

	const std::string& GetModule() const { return Module; }

	void AddManifest(const FManifest& Manifest);
	// The module's own types, and the plain types its headers define, for better messages.
	void AddHeaders(const std::vector<FHeaderDesc>& Headers);

	// By the C++ name: "FVector", "AActor", "EEndPlayReason::Type"; null when unknown.
	const FKnownType* Find(const std::string& CppName) const;
	const FKnownType* FindClass(const std::string& Name) const;
	// A class, structure or enumeration a header of this module defines without annotation; null when none.
	const FPlainTypeDesc* FindPlain(const std::string& Name) const;

private:
	void Add(const FKnownType& Type);

	std::string Module;
	std::map<std::string, FKnownType> Types;
	std::map<std::string, FPlainTypeDesc> PlainTypes;
};
