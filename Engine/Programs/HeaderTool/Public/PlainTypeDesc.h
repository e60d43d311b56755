#pragma once

#include "SourceLocation.h"

#include <string>

// A class, structure or enumeration defined at file scope without UCLASS, USTRUCT or UENUM: kept so
// that using one as a reflected type is reported with what to add.
struct FPlainTypeDesc
{
	std::string Name;
	std::string Keyword; // "class", "struct" or "enum"
	FSourceLocation Location;
};
