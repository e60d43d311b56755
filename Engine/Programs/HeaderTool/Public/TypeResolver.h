#pragma once

#include "PropertyType.h"
#include "TypeDesc.h"
#include "TypeRegistry.h"

#include <string>

// Decides what a declared type is to reflection, from the types the registry knows: nothing is
// guessed from a name's prefix.
class FTypeResolver
{
public:
	struct FResult
	{
		bool bSupported = false;
		FPropertyType Type;
		std::string Advice; // what to do instead, when not supported
		// When a type name is not known at all: that name, as written (inside templates too).
		const FTypeDesc* Unknown = nullptr;
	};

	explicit FTypeResolver(const FTypeRegistry& InRegistry);

	// The type as a value: callers handle const and references, which the type itself does not change.
	// Type must outlive the result, which may point into it.
	FResult Resolve(const FTypeDesc& Type) const;

	// "unknown type 'FFoo'; ..." with what to do.
	std::string UnknownMessage(const std::string& Name) const;

private:
	FResult ResolveTemplate(const FTypeDesc& Type) const;
	FResult ResolvePointer(const FTypeDesc& Type) const;
	FResult ResolveNamed(const FTypeDesc& Type) const;
	FResult ResolveArray(const FTypeDesc& Type) const;
	FResult ResolveObjectTemplate(const FTypeDesc& Type, EPropertyKind Kind) const;
	FResult ResolveEnumAsByte(const FTypeDesc& Type) const;
	FResult Supported(const FTypeDesc& Type, EPropertyKind Kind, const std::string& TypeName = std::string()) const;
	FResult Unsupported(const std::string& Advice) const;
	FResult Unknown(const FTypeDesc& Type) const;

	const FTypeRegistry& Registry;
};
