#pragma once

#include "ClassDesc.h"
#include "DelegateDesc.h"
#include "EnumDesc.h"
#include "IncludeDirective.h"
#include "SourceFile.h"
#include "StrayAnnotation.h"
#include "StructDesc.h"

#include <string>
#include <vector>

enum class EReflectedKind
{
	Enum,
	Delegate,
	Struct,
	Class,
};

// Everything the parser found in one annotated header, with the declaration order of its types.
struct FHeaderDesc
{
	struct FItem
	{
		EReflectedKind Kind;
		size_t Index; // into the vector of that kind
	};

	FSourceFile Source;
	std::string BaseName; // "Example" for Example.h
	std::vector<FIncludeDirective> Includes;
	std::vector<FEnumDesc> Enums;
	std::vector<FDelegateDesc> Delegates;
	std::vector<FStructDesc> Structs;
	std::vector<FClassDesc> Classes;
	std::vector<FItem> Order;
	std::vector<FStrayAnnotation> StrayAnnotations;
};
