#pragma once

#include <string>

// Where something was written: the file as diagnostics name it, and the 1-based line and column.
struct FSourceLocation
{
	std::string File;
	int Line = 0;
	int Column = 0;

	// A location that was never set marks something that did not occur (a bitfield, a destructor).
	bool IsSet() const { return Line != 0; }

	// "file:line:col"
	std::string Format() const;
};
