#pragma once

#include <string>

// An #include line of a header, kept so the checking pass can find the generated include.
struct FIncludeDirective
{
	std::string Path;
	bool bAngled = false;
	int Line = 0;
	int Column = 0;
};
