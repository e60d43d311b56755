/*
 * Feeds headers, given as text or read from fixture folders, through the lexer, the parser and
 * optionally the checker, and hands back the descriptions with the diagnostics. The stages of one
 * run report into the same FDiagnostics, so a test can compare everything reported as a single
 * text.
 */
#include "HeaderToolTestSupport.h"

#include "HeaderChecker.h"
#include "Lexer.h"
#include "OutputFiles.h"
#include "Parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace HeaderToolTest
{
	FSourceFile MakeSource(const std::string& RelativePath, const std::string& Text)
	{
		FSourceFile Source;
		Source.DisplayPath = RelativePath;
		Source.RelativePath = RelativePath;
		Source.Text = Text;
		return Source;
	}

	std::vector<FSourceFile> LoadFixture(const std::string& Case)
	{
		const std::filesystem::path Folder = std::filesystem::path(HEADERTOOL_FIXTURES_DIR) / Case;
		std::vector<std::filesystem::path> Paths;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder))
		{
			// Generated headers also end in .h, but they are expected output and not input.
			if (Entry.path().extension() == ".h" && Entry.path().string().find(".generated.") == std::string::npos)
			{
				Paths.push_back(Entry.path());
			}
		}
		// Directory iteration has no fixed order, and the order of the sources decides that of the
		// headers and diagnostics.
		std::sort(Paths.begin(), Paths.end());
		std::vector<FSourceFile> Sources;
		for (const std::filesystem::path& Path : Paths)
		{
			std::string Text;
			EXPECT_TRUE(FOutputFiles::ReadFile(Path.string(), Text)) << "cannot read " << Path;
			// Relative with forward slashes, so that paths in the results match on every platform.
			const std::string Relative = Path.lexically_relative(HEADERTOOL_REPOSITORY_ROOT).generic_string();
			Sources.push_back(MakeSource(Relative, Text));
		}
		EXPECT_FALSE(Sources.empty()) << "no header in the fixture " << Folder;
		return Sources;
	}

	std::string ReadFixtureFile(const std::string& Case, const std::string& File)
	{
		const std::filesystem::path Path = std::filesystem::path(HEADERTOOL_FIXTURES_DIR) / Case / File;
		std::string Text;
		EXPECT_TRUE(FOutputFiles::ReadFile(Path.string(), Text)) << "cannot read " << Path;
		return Text;
	}

	FRun Run(const std::vector<FSourceFile>& Sources, const std::string& Module, bool bCheck)
	{
		FRun Result;
		for (const FSourceFile& Source : Sources)
		{
			const FLexedFile Lexed = FLexer(Source, Result.Diagnostics).Lex();
			Result.Headers.push_back(FParser(Source, Lexed, Result.Diagnostics).Parse());
		}
		if (bCheck)
		{
			// Checking waits until every source is parsed, because the checker takes the headers
			// of the module together.
			FHeaderChecker(Module, Result.Diagnostics).Check(Result.Headers);
		}
		return Result;
	}

	FHeaderDesc CheckedHeader(const std::string& Text, const std::string& Module)
	{
		FRun Result = Run({MakeSource("Source/Test/Test.h", Text)}, Module);
		EXPECT_EQ(Result.Diagnostics.Format(), "");
		// A failed EXPECT does not stop the helper, so it still needs something to return when
		// there is no header.
		return Result.Headers.empty() ? FHeaderDesc() : std::move(Result.Headers.front());
	}
}
