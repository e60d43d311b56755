/*
 * Supplies the tests with sources, manifests and fixtures, and with two ways into the tool. Run
 * makes a full pass and Parse stops after the parser; both take FSourceFile values, built by
 * MakeSource from text or by LoadFixture from disk. Read failures are reported as non-fatal test
 * failures, so the helpers still return a value and the caller goes on.
 */
#include "HeaderToolTestSupport.h"

#include "Lexer.h"
#include "OutputFiles.h"
#include "Parser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace HeaderToolTest
{
	namespace
	{
		bool IsInputHeader(const std::filesystem::path& Path)
		{
			// The extension of "Example.generated.h" is ".h" as well, so the longer ending has to
			// be ruled out separately.
			return Path.extension() == ".h" && !Path.string().ends_with(".generated.h");
		}
	}

	FSourceFile MakeSource(const std::string& RelativePath, const std::string& Text)
	{
		FSourceFile Source;
		Source.DisplayPath = RelativePath;
		Source.RelativePath = RelativePath;
		Source.Text = Text;
		return Source;
	}

	const std::vector<FManifest>& EngineManifests()
	{
		// Filled on the first call and shared by all later ones in the process. A manifest that
		// cannot be read is therefore reported only in the test that happens to call first.
		static const std::vector<FManifest> Manifests = []
		{
			std::vector<FManifest> Result;
			for (const char* Module : {"CoreUObject", "Engine"})
			{
				const std::filesystem::path Path = std::filesystem::path(HEADERTOOL_MANIFESTS_DIR) / FManifest::FileName(Module);
				std::string Text;
				FDiagnostics Diagnostics;
				FManifest Manifest;
				// Parse is reached only after a successful read. After a failure the manifest is
				// still appended below, so the list keeps one entry for each module.
				if (!FOutputFiles::ReadFile(Path.string(), Text) || !FManifest::Parse(Text, Path.string(), Manifest, Diagnostics))
				{
					ADD_FAILURE() << "cannot read the manifest " << Path << "\n" << Diagnostics.Format();
				}
				Result.push_back(Manifest);
			}
			return Result;
		}();
		return Manifests;
	}

	FHeaderTool::FResult Run(const std::vector<FSourceFile>& Sources, const std::string& Module, const std::vector<FManifest>& Manifests)
	{
		return FHeaderTool::Run(Sources, Module, Manifests);
	}

	FParsed Parse(const std::vector<FSourceFile>& Sources)
	{
		FParsed Result;
		for (const FSourceFile& Source : Sources)
		{
			// Lexer and parser report into the same Diagnostics, so the messages of all the
			// sources collect in one list. Each source adds exactly one header, in the order
			// given.
			const FLexedFile Lexed = FLexer(Source, Result.Diagnostics).Lex();
			Result.Headers.push_back(FParser(Source, Lexed, Result.Diagnostics).Parse());
		}
		return Result;
	}

	FHeaderDesc CheckedHeader(const std::string& Text, const std::string& Module)
	{
		FHeaderTool::FResult Result = Run({MakeSource("Source/Test/Test.h", Text)}, Module);
		EXPECT_EQ(Result.Diagnostics.Format(), "");
		// A run without headers gives an empty description, because front() on an empty vector is
		// undefined.
		return Result.Headers.empty() ? FHeaderDesc() : std::move(Result.Headers.front());
	}

	std::vector<std::string> FixtureNames()
	{
		std::vector<std::string> Names;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(HEADERTOOL_FIXTURES_DIR))
		{
			if (Entry.is_directory())
			{
				Names.push_back(Entry.path().filename().string());
			}
		}
		// The order of a directory iterator is unspecified; sorting gives the cases the same order
		// on every machine.
		std::sort(Names.begin(), Names.end());
		return Names;
	}

	std::filesystem::path FixtureFolder(const std::string& Case)
	{
		return std::filesystem::path(HEADERTOOL_FIXTURES_DIR) / Case;
	}

	std::vector<FSourceFile> LoadFixture(const std::string& Case)
	{
		std::vector<std::filesystem::path> Paths;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(FixtureFolder(Case)))
		{
			if (IsInputHeader(Entry.path()))
			{
				Paths.push_back(Entry.path());
			}
		}
		std::sort(Paths.begin(), Paths.end());
		std::vector<FSourceFile> Sources;
		for (const std::filesystem::path& Path : Paths)
		{
			std::string Text;
			EXPECT_TRUE(FOutputFiles::ReadFile(Path.string(), Text)) << "cannot read " << Path;
			// Works on the path text alone, and generic_string writes forward slashes, so the name
			// does not depend on where the repository lies.
			const std::string Relative = Path.lexically_relative(HEADERTOOL_REPOSITORY_ROOT).generic_string();
			Sources.push_back(MakeSource(Relative, Text));
		}
		EXPECT_FALSE(Sources.empty()) << "no header in the fixture " << FixtureFolder(Case);
		return Sources;
	}

	std::string ReadFixtureFile(const std::string& Case, const std::string& File)
	{
		const std::filesystem::path Path = FixtureFolder(Case) / File;
		std::string Text;
		EXPECT_TRUE(FOutputFiles::ReadFile(Path.string(), Text)) << "cannot read " << Path;
		return Text;
	}
}
