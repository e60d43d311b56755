#include "HeaderToolTestSupport.h"
#include "OutputFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

// Every folder of Fixtures/ is one case, found by listing the folder, run as module Example against
// the manifests of Manifests/. A folder holding expected.txt is refused by the tool: the file holds
// the exact diagnostics. Any other folder holds the exact files the tool writes: X.generated.h and
// X.gen.cpp for each header X.h, then Example.init.gen.cpp and Example.manifest. A missing expected
// file, or one the tool no longer writes, fails the case.
//
// To rewrite the expected files from the tool's output, for review with git diff:
//   HEADERTOOL_UPDATE_GOLDEN=1 ctest --preset default -R HeaderToolFixtures
namespace
{
	bool ShouldUpdate()
	{
		const char* Value = std::getenv("HEADERTOOL_UPDATE_GOLDEN");
		return Value && std::string_view(Value) == "1";
	}

	bool IsGeneratedName(const std::string& Name)
	{
		return Name.ends_with(".generated.h") || Name.ends_with(".gen.cpp") || Name.ends_with(".manifest");
	}

	void Write(const std::filesystem::path& Path, const std::string& Content)
	{
		bool bWritten = false;
		std::string Error;
		EXPECT_TRUE(FOutputFiles::WriteIfChanged(Path.string(), Content, bWritten, Error)) << Error;
	}

	void ExpectDiagnostics(const std::string& Case, const FHeaderTool::FResult& Result)
	{
		const std::string Reported = Result.Diagnostics.Format();
		ASSERT_NE(Reported, "") << Case << " holds expected.txt, but the tool accepts its headers";
		if (ShouldUpdate())
		{
			Write(HeaderToolTest::FixtureFolder(Case) / "expected.txt", Reported);
			return;
		}
		EXPECT_EQ(Reported, HeaderToolTest::ReadFixtureFile(Case, "expected.txt"));
	}

	void ExpectGeneratedFiles(const std::string& Case, const FHeaderTool::FResult& Result)
	{
		ASSERT_EQ(Result.Diagnostics.Format(), "") << Case << " has no expected.txt, so its headers must pass";
		const std::filesystem::path Folder = HeaderToolTest::FixtureFolder(Case);
		std::vector<std::string> Written;
		for (const FHeaderTool::FFile& File : Result.Files)
		{
			Written.push_back(File.Name);
			if (ShouldUpdate())
			{
				Write(Folder / File.Name, File.Content);
			}
			else if (!std::filesystem::exists(Folder / File.Name))
			{
				ADD_FAILURE() << Case << " lacks the expected file " << File.Name << "; run with HEADERTOOL_UPDATE_GOLDEN=1 and review it";
			}
			else
			{
				EXPECT_EQ(File.Content, HeaderToolTest::ReadFixtureFile(Case, File.Name)) << File.Name;
			}
		}
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder))
		{
			const std::string Name = Entry.path().filename().string();
			EXPECT_TRUE(!IsGeneratedName(Name) || std::find(Written.begin(), Written.end(), Name) != Written.end())
			    << Case << " holds " << Name << ", which the tool no longer writes";
		}
	}

	class HeaderToolFixtures : public testing::TestWithParam<std::string>
	{
	};

	TEST_P(HeaderToolFixtures, MatchTheirExpectedFiles)
	{
		const std::string& Case = GetParam();
		const FHeaderTool::FResult Result = HeaderToolTest::Run(HeaderToolTest::LoadFixture(Case));
		if (std::filesystem::exists(HeaderToolTest::FixtureFolder(Case) / "expected.txt"))
		{
			ExpectDiagnostics(Case, Result);
		}
		else
		{
			ExpectGeneratedFiles(Case, Result);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Fixtures, HeaderToolFixtures, testing::ValuesIn(HeaderToolTest::FixtureNames()),
	                         [](const testing::TestParamInfo<std::string>& Info) { return Info.param; });
}
