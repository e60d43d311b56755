// The reflection generator. For every annotated header of a module it writes X.generated.h and
// X.gen.cpp, and once per module <Module>.init.gen.cpp and the module's manifest, in three stages:
// read, run (lex, parse, check, generate), write.

#include "CommandLine.h"
#include "Diagnostics.h"
#include "HeaderTool.h"
#include "Manifest.h"
#include "OutputFiles.h"
#include "SourceFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
	// The path of Header from Root with '/' separators; empty when Header is not below Root.
	std::string RelativeToRoot(const std::string& Header, const std::string& Root)
	{
		std::error_code Error;
		const std::filesystem::path Absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(Header), Error);
		const std::filesystem::path Base = std::filesystem::weakly_canonical(std::filesystem::absolute(Root), Error);
		const std::filesystem::path Relative = Absolute.lexically_relative(Base);
		if (Error || Relative.empty() || *Relative.begin() == "..")
		{
			return std::string();
		}
		return Relative.generic_string();
	}

	std::vector<FSourceFile> ReadSources(const FCommandLine& CommandLine, FDiagnostics& Diagnostics)
	{
		std::vector<FSourceFile> Sources;
		for (const std::string& Header : CommandLine.Headers)
		{
			FSourceFile Source;
			Source.DisplayPath = Header;
			Source.RelativePath = RelativeToRoot(Header, CommandLine.Root);
			if (Source.RelativePath.empty())
			{
				Diagnostics.Error(FSourceLocation{Header, 1, 1}, "the header is not below the repository root " + CommandLine.Root);
				continue;
			}
			if (!FOutputFiles::ReadFile(Header, Source.Text))
			{
				Diagnostics.Error(FSourceLocation{Header, 1, 1}, "cannot read the header");
				continue;
			}
			Sources.push_back(std::move(Source));
		}
		return Sources;
	}

	std::vector<FManifest> ReadManifests(const FCommandLine& CommandLine, FDiagnostics& Diagnostics)
	{
		std::vector<FManifest> Manifests;
		for (const std::string& Path : CommandLine.Manifests)
		{
			std::string Text;
			FManifest Manifest;
			if (!FOutputFiles::ReadFile(Path, Text))
			{
				Diagnostics.Error(FSourceLocation{Path, 1, 1}, "cannot read the manifest; build the module that writes it first");
			}
			else if (FManifest::Parse(Text, Path, Manifest, Diagnostics))
			{
				Manifests.push_back(std::move(Manifest));
			}
		}
		return Manifests;
	}

	int Fail(const FDiagnostics& Diagnostics)
	{
		std::fputs(Diagnostics.Format().c_str(), stderr);
		return 1;
	}
}

int main(int ArgumentCount, char** Arguments)
{
	FCommandLine CommandLine;
	std::string CommandLineError;
	if (!CommandLine.Parse(std::vector<std::string>(Arguments + 1, Arguments + ArgumentCount), CommandLineError))
	{
		std::fprintf(stderr, "HeaderTool: error: %s\n%s\n", CommandLineError.c_str(), FCommandLine::Usage());
		return 1;
	}

	// Stage 1: read the headers and the manifests of the modules this one depends on.
	FDiagnostics ReadDiagnostics;
	const std::vector<FSourceFile> Sources = ReadSources(CommandLine, ReadDiagnostics);
	const std::vector<FManifest> Manifests = ReadManifests(CommandLine, ReadDiagnostics);
	if (ReadDiagnostics.HasErrors())
	{
		return Fail(ReadDiagnostics);
	}

	// Stage 2: lex, parse, check and generate.
	const FHeaderTool::FResult Result = FHeaderTool::Run(Sources, CommandLine.Module, Manifests);
	if (Result.Diagnostics.HasErrors())
	{
		return Fail(Result.Diagnostics);
	}

	// Stage 3: write what changed.
	const std::filesystem::path Output(CommandLine.OutputDirectory);
	for (const FHeaderTool::FFile& File : Result.Files)
	{
		bool bWritten = false;
		std::string WriteError;
		if (!FOutputFiles::WriteIfChanged((Output / File.Name).string(), File.Content, bWritten, WriteError))
		{
			std::fprintf(stderr, "HeaderTool: error: %s\n", WriteError.c_str());
			return 1;
		}
	}
	return 0;
}
