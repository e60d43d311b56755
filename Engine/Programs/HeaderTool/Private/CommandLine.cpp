/*
 * Sorts the tool's arguments into options, each followed by its value, and plain header paths.
 * Parse stops at the first problem and explains it in OutError.
 */
#include "CommandLine.h"

bool FCommandLine::Parse(const std::vector<std::string>& Arguments, std::string& OutError)
{
	for (size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		const std::string& Argument = Arguments[Index];
		// The target field for the options that hold one value; repeating one replaces its value,
		// whereas each --manifest adds to a list.
		std::string* Option = Argument == "--module"   ? &Module
		                      : Argument == "--output" ? &OutputDirectory
		                      : Argument == "--root"   ? &Root
		                                               : nullptr;
		if (Argument == "--manifest")
		{
			if (Index + 1 >= Arguments.size())
			{
				OutError = Argument + " needs a value";
				return false;
			}
			// The increment takes the value and moves the loop past it, so it is not read again as
			// a header.
			Manifests.push_back(Arguments[++Index]);
		}
		else if (Option)
		{
			if (Index + 1 >= Arguments.size())
			{
				OutError = Argument + " needs a value";
				return false;
			}
			*Option = Arguments[++Index];
		}
		else if (Argument.starts_with("--"))
		{
			OutError = "unknown option " + Argument;
			return false;
		}
		else
		{
			Headers.push_back(Argument);
		}
	}
	if (Module.empty() || OutputDirectory.empty() || Root.empty())
	{
		OutError = "--module, --output and --root are all required";
		return false;
	}
	return true;
}

const char* FCommandLine::Usage()
{
	return "usage: HeaderTool --module <Module> --output <GeneratedDir> --root <RepositoryRoot> [--manifest <Dependency.manifest>...] "
	       "<annotated headers...>";
}
