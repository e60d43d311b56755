#pragma once

#include "AggregateDesc.h"
#include "ReflectionFlags.h"
#include "SourceLocation.h"

// A USTRUCT.
struct FStructDesc : FAggregateDesc
{
	// UFUNCTIONs are refused in structures; the first one is kept to say where.
	FSourceLocation FunctionLocation;

	// Filled by the checking pass.
	FStructFlags Flags;
};
