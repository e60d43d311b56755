#pragma once

#include <string>

// Writes generated files only when their content changed, so that the build's restat keeps
// dependants of unchanged files from rebuilding.
class FOutputFiles
{
public:
	// False with OutError set ("cannot write <path>: <reason>") when the file could not be written.
	static bool WriteIfChanged(const std::string& Path, const std::string& Content, bool& bOutWritten, std::string& OutError);

	// The whole file; false when it cannot be read.
	static bool ReadFile(const std::string& Path, std::string& OutContent);
};
