#pragma once

#include "SourceLocation.h"

#include <string>

// An #include line of a header, kept so the checking pass can find the generated include.
struct FIncludeDirective
{
	std::string Path;
	bool bAngled = false;
	FSourceLocation Location;
};
