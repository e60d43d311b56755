#pragma once

#include "SourceLocation.h"

#include <string>

// An annotation found where nothing reflected can hold it: UPROPERTY in a plain class, UFUNCTION
// outside a class, a dynamic delegate inside one, a reflected type nested in another. The parser
// only records it; the checking pass reports it.
struct FStrayAnnotation
{
	std::string Annotation; // "UPROPERTY", "UFUNCTION", "DECLARE_DYNAMIC_DELEGATE", "GENERATED_BODY", ...
	std::string Context;    // the enclosing class or structure, or empty at file scope
	bool bContextReflected = false;
	FSourceLocation Location;
};
