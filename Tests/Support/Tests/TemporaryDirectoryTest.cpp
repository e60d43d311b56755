/*
 * Checks the naming and lifetime of FTemporaryDirectory: two instances never share a folder, the
 * files go with the object, and a parameterised test name adds no folder level.
 */
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(TemporaryDirectory, IsNamedForTheProcessAndTheTestAndNeverShared)
{
	const FTemporaryDirectory First;
	// Made in the same process and test, so only the counter can tell the two apart.
	const FTemporaryDirectory Second;
	const std::string Name = First.GetRoot().filename().string();
	EXPECT_NE(Name.find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << Name;
	EXPECT_NE(Name.find("TemporaryDirectory.IsNamedForTheProcessAndTheTestAndNeverShared"), std::string::npos) << Name;
	EXPECT_NE(First.GetRoot(), Second.GetRoot());
	EXPECT_TRUE(std::filesystem::is_directory(First.GetRoot()));
}

TEST(TemporaryDirectory, IsRemovedWithItsFilesAtTheEnd)
{
	std::filesystem::path Root;
	{
		const FTemporaryDirectory Temp;
		// Copied out, because Temp is gone when the final check needs the path.
		Root = Temp.GetRoot();
		// Neither Saved nor Logs exists yet, so this also covers the creation of sub-folders.
		Temp.WriteBytes("Saved/Logs/Game.log", "line\n");
		EXPECT_EQ(Temp.ReadBytes("Saved/Logs/Game.log"), "line\n");
		EXPECT_EQ(Temp.Path("Saved"), FString(std::string_view((Root / "Saved").generic_string())));
	}
	EXPECT_FALSE(std::filesystem::exists(Root));
}

struct FParameterisedNameCase
{
	const char* Name;
};

// The suite needs one parameter only to get a name with slashes in it.
class TemporaryDirectoryNames : public testing::TestWithParam<FParameterisedNameCase>
{
};

// Parameterised tests have '/' in their names; the folder stays one folder under the temporary one.
TEST_P(TemporaryDirectoryNames, StayOneFolderDeep)
{
	const FTemporaryDirectory Temp;
	// Cases/TemporaryDirectoryNames.StayOneFolderDeep/Slash must have both slashes replaced; one
	// left in would put the folder deeper and change its parent.
	EXPECT_EQ(Temp.GetRoot().parent_path(), std::filesystem::temp_directory_path());
}

INSTANTIATE_TEST_SUITE_P(Cases, TemporaryDirectoryNames, testing::Values(FParameterisedNameCase{"Slash"}),
                         [](const testing::TestParamInfo<FParameterisedNameCase>& Info) { return std::string(Info.param.Name); });
