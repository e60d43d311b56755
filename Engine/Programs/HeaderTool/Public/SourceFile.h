#pragma once

#include <string>

// An annotated header as the tool reads it.
struct FSourceFile
{
	// How diagnostics name the file: the path as given on the command line.
	std::string DisplayPath;
	// The path from the repository root, with '/' separators: the only path written into generated code.
	std::string RelativePath;
	std::string Text;
};
