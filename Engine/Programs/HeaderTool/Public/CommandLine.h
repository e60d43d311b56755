#pragma once

#include <string>
#include <vector>

// HeaderTool --module <Module> --output <GeneratedDir> --root <RepositoryRoot> [--manifest <file>...] <annotated headers...>
// Each --manifest names the manifest of a module this one depends on.
struct FCommandLine
{
	std::string Module;
	std::string OutputDirectory;
	std::string Root;
	std::vector<std::string> Manifests;
	std::vector<std::string> Headers;

	// False with OutError set when an option is missing or unknown.
	bool Parse(const std::vector<std::string>& Arguments, std::string& OutError);

	static const char* Usage();
};
