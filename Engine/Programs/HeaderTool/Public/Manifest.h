#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "KnownType.h"

#include <string>
#include <vector>

// The reflected types of one module, written by every run of the tool and read by the runs of the
// modules that depend on it, so that no type is guessed from its name. One line a type:
//
//   module Engine
//   class AActor UObject
//   struct FHitResult
//   namespaced-enum EEndPlayReason
//   multicast-delegate FOnActorDestroyed
class FManifest
{
public:
	std::string Module;
	std::vector<FKnownType> Types;

	// The types the headers of Module declare, in header and declaration order.
	static FManifest FromHeaders(const std::vector<FHeaderDesc>& Headers, const std::string& Module);

	// False after reporting at Path:line:col what is malformed.
	static bool Parse(const std::string& Text, const std::string& Path, FManifest& OutManifest, FDiagnostics& Diagnostics);

	std::string Write() const;

	// "<Module>.manifest"
	static std::string FileName(const std::string& Module);
};
