// The reflection generator. For every annotated header of a module it writes X.generated.h and
// X.gen.cpp, and once per module <Module>.init.gen.cpp, in four stages: lex, parse, check, generate.

#include "CommandLine.h"
#include "Diagnostics.h"
#include "GeneratedHeaderWriter.h"
#include "GeneratedSourceWriter.h"
#include "HeaderChecker.h"
#include "HeaderDesc.h"
#include "LexedFile.h"
#include "Lexer.h"
#include "OutputFiles.h"
#include "PackageSourceWriter.h"
#include "Parser.h"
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
				Diagnostics.Error(Header, 1, 1, "the header is not below the repository root " + CommandLine.Root);
				continue;
			}
			if (!FOutputFiles::ReadFile(Header, Source.Text))
			{
				Diagnostics.Error(Header, 1, 1, "cannot read the header");
				continue;
			}
			Sources.push_back(std::move(Source));
		}
		return Sources;
	}

	std::vector<std::pair<std::string, std::string>> Generate(const std::vector<FHeaderDesc>& Headers, const FCommandLine& CommandLine)
	{
		const std::filesystem::path Output(CommandLine.OutputDirectory);
		std::vector<std::pair<std::string, std::string>> Files;
		for (const FHeaderDesc& Header : Headers)
		{
			Files.emplace_back((Output / (Header.BaseName + ".generated.h")).string(),
			                   FGeneratedHeaderWriter(Header, CommandLine.Module).Write());
			Files.emplace_back((Output / (Header.BaseName + ".gen.cpp")).string(),
			                   FGeneratedSourceWriter(Header, CommandLine.Module).Write());
		}
		Files.emplace_back((Output / (CommandLine.Module + ".init.gen.cpp")).string(),
		                   FPackageSourceWriter(Headers, CommandLine.Module).Write());
		return Files;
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

	FDiagnostics Diagnostics;
	const std::vector<FSourceFile> Sources = ReadSources(CommandLine, Diagnostics);

	// Stage 1: lex.
	std::vector<FLexedFile> LexedFiles;
	for (const FSourceFile& Source : Sources)
	{
		LexedFiles.push_back(FLexer(Source, Diagnostics).Lex());
	}

	// Stage 2: parse.
	std::vector<FHeaderDesc> Headers;
	for (size_t Index = 0; Index < Sources.size(); ++Index)
	{
		Headers.push_back(FParser(Sources[Index], LexedFiles[Index], Diagnostics).Parse());
	}

	// Stage 3: check.
	FHeaderChecker(CommandLine.Module, Diagnostics).Check(Headers);
	if (Diagnostics.HasErrors())
	{
		return Fail(Diagnostics);
	}

	// Stage 4: generate, then write what changed.
	for (const auto& [Path, Content] : Generate(Headers, CommandLine))
	{
		bool bWritten = false;
		std::string WriteError;
		if (!FOutputFiles::WriteIfChanged(Path, Content, bWritten, WriteError))
		{
			std::fprintf(stderr, "HeaderTool: error: %s\n", WriteError.c_str());
			return 1;
		}
	}
	return 0;
}
