/*
 * Checks how content paths such as /MountTest/Maps/Sample turn into files on disk, and which
 * reason is given when they do not. FContentMountPoints::Get() is shared by the whole process, so
 * whatever a test mounts must be unmounted again or it leaks into later tests. The fixture mounts
 * a temporary folder for each test. The tests without a fixture rely on the project's own folder
 * and the default /Game/ mount instead.
 */
#include "Content/ContentMountPoints.h"
#include "ContentTestHelpers.h"
#include "Misc/Paths.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

namespace
{
	// A content folder with a few files, mounted at /MountTest/ for the test's length.
	class ContentMountPoints : public testing::Test
	{
	protected:
		FTemporaryDirectory Temp;
		std::string Dir; // with a trailing slash

		void SetUp() override
		{
			Touch("Maps/Sample.level");
			Touch("Items/Stone.asset");
			// Stone has one file, Twice has two with different extensions; the pair exists for the
			// case in which a path is ambiguous.
			Touch("Items/Twice.asset");
			Touch("Items/Twice.level");
			Touch("Items/With-Dash_1.asset");
			Dir = Temp.GetRoot().string() + "/";
			FContentMountPoints::Get().RegisterMountPoint(TEXT("/MountTest/"), Text(Dir.c_str()));
		}

		// Mounted as "/MountTest/" and removed as "MountTest": both spellings name the same root.
		void TearDown() override { FContentMountPoints::Get().UnRegisterMountPoint(TEXT("MountTest")); }

		// A single newline will do, since these tests resolve paths and do not parse what the
		// files hold.
		void Touch(const std::string& Relative) const { Temp.WriteBytes(Relative, "\n"); }
	};
}

TEST_F(ContentMountPoints, ResolvesObjectAndPackagePaths)
{
	// The object path and the shorter package path must fill in the same result; the object name
	// is then taken from the last part of the path.
	for (const TCHAR* Path : {TEXT("/MountTest/Maps/Sample.Sample"), TEXT("/MountTest/Maps/Sample")})
	{
		FContentAssetFile File;
		FString Problem;
		ASSERT_TRUE(FContentMountPoints::Get().Resolve(Path, File, Problem)) << Utf8(Problem);
		EXPECT_EQ(Utf8(File.PackageName), "/MountTest/Maps/Sample");
		EXPECT_EQ(Utf8(File.ObjectName), "Sample");
		EXPECT_EQ(Utf8(File.ObjectPath()), "/MountTest/Maps/Sample.Sample");
		EXPECT_EQ(Utf8(File.FilePath), Dir + "Maps/Sample.level");
		EXPECT_EQ(File.Kind, EContentAssetKind::Level);
	}
}

TEST_F(ContentMountPoints, TellsDataAssetsFromLevels)
{
	FContentAssetFile File;
	FString Problem;
	ASSERT_TRUE(FContentMountPoints::Get().Resolve(TEXT("/MountTest/Items/Stone.Stone"), File, Problem)) << Utf8(Problem);
	// The kind follows from the extension of the file that was found: .asset here, .level for the
	// map above.
	EXPECT_EQ(File.Kind, EContentAssetKind::DataAsset);
	EXPECT_EQ(Utf8(File.FilePath), Dir + "Items/Stone.asset");
	// Dash, underscore and digit are all allowed in an asset name.
	ASSERT_TRUE(FContentMountPoints::Get().Resolve(TEXT("/MountTest/Items/With-Dash_1"), File, Problem)) << Utf8(Problem);
}

TEST_F(ContentMountPoints, RootsMayBeGivenWithoutSlashesAndUnmounted)
{
	FContentMountPoints& Mounts = FContentMountPoints::Get();
	EXPECT_TRUE(Mounts.IsMounted(TEXT("MountTest")));
	// A second root on the same folder; it is added without slashes and then queried and removed
	// with them.
	Mounts.RegisterMountPoint(TEXT("Other"), Text(Dir.c_str()));
	EXPECT_TRUE(Mounts.IsMounted(TEXT("/Other/")));
	Mounts.UnRegisterMountPoint(TEXT("/Other/"));
	EXPECT_FALSE(Mounts.IsMounted(TEXT("Other")));
}

struct FResolveProblemCase
{
	const char* Name;
	const char* Path;
	// Compared as a whole, so a changed wording in Resolve needs a change here as well.
	const char* Problem; // "<dir>" stands for the mounted folder
};

class ContentMountPointsProblem : public ContentMountPoints, public testing::WithParamInterface<FResolveProblemCase>
{
};

TEST_P(ContentMountPointsProblem, RefusesWithTheReason)
{
	FContentAssetFile File;
	FString Problem;
	EXPECT_FALSE(FContentMountPoints::Get().Resolve(Text(GetParam().Path), File, Problem));
	std::string Expected = GetParam().Problem;
	// Works the other way round from the loader fixture: the real folder is put into the expected
	// text. The 5 is the length of "<dir>", and a message may hold it several times, as
	// MissingFile does with three.
	for (size_t At = Expected.find("<dir>"); At != std::string::npos; At = Expected.find("<dir>"))
	{
		Expected.replace(At, 5, Dir);
	}
	EXPECT_EQ(Utf8(Problem), Expected);
}

// The cases follow a path from its shape to the disk: first the ones that are not asset paths at
// all, then an object name that differs from the asset name, an unknown root, and finally no file
// or two files for a well-formed path.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentMountPointsProblem,
    testing::Values(
        FResolveProblemCase{"Relative", "MountTest/Maps/Sample",
                            "'MountTest/Maps/Sample' is not an asset path: an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"DoubleSlash", "//etc/passwd",
                            "'//etc/passwd' is not an asset path: an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"ParentFolder", "/MountTest/../Secret",
                            "'/MountTest/../Secret' is not an asset path (folders and names are letters, digits, '_' and '-'; "
                            "no '..'): an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"DotsAfterFolder", "/MountTest/Maps/...",
                            "'/MountTest/Maps/...' is not an asset path (folders and names are letters, digits, '_' and '-'; "
                            "no '..'): an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"Backslash", "/MountTest/Maps\\Sample",
                            "'/MountTest/Maps\\Sample' is not an asset path (folders and names are letters, digits, '_' and "
                            "'-'; no '..'): an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"EmptyFolder", "/MountTest//Sample",
                            "'/MountTest//Sample' is not an asset path (folders and names are letters, digits, '_' and '-'; no "
                            "'..'): an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"RootOnly", "/MountTest",
                            "'/MountTest' is not an asset path (folders and names are letters, digits, '_' and '-'; no '..'): "
                            "an asset path looks like /Game/Folder/Asset.Asset"},
        FResolveProblemCase{"ObjectNameDiffers", "/MountTest/Maps/Sample.Other",
                            "'/MountTest/Maps/Sample.Other': the object name 'Other' must repeat the asset name 'Sample'"},
        FResolveProblemCase{"NotMounted", "/Nowhere/Maps/Sample",
                            "'/Nowhere/Maps/Sample': no content is mounted at /Nowhere/ (use /Game/ or a plug-in's name)"},
        FResolveProblemCase{"MissingFile", "/MountTest/Maps/Gone",
                            "'/MountTest/Maps/Gone': there is no <dir>Maps/Gone.asset, <dir>Maps/Gone.level or <dir>Maps/Gone.mesh"},
        FResolveProblemCase{"TwoFiles", "/MountTest/Items/Twice",
                            "'/MountTest/Items/Twice' names two files, <dir>Items/Twice.asset and <dir>Items/Twice.level; keep one"}),
    [](const testing::TestParamInfo<FResolveProblemCase>& Info) { return std::string(Info.param.Name); });

TEST(ContentMountPointsDisplay, ShowsFilesUnderTheProjectRelativeToIt)
{
	EXPECT_EQ(Utf8(FContentMountPoints::DisplayPath(FPaths::ProjectDir() + TEXT("Content/Maps/Sample.level"))),
	          "Content/Maps/Sample.level");
	// A file outside the project keeps its full path.
	EXPECT_EQ(Utf8(FContentMountPoints::DisplayPath(TEXT("/elsewhere/Content/X.level"))), "/elsewhere/Content/X.level");
}

TEST(ContentMountPointsDefaults, GameIsTheProjectContentFolder)
{
	FContentAssetFile File;
	FString Problem;
	// Nothing is mounted by this test, so it needs Content/Maps/Sample.level in the project that
	// the tests run in.
	ASSERT_TRUE(FContentMountPoints::Get().Resolve(TEXT("/Game/Maps/Sample.Sample"), File, Problem)) << Utf8(Problem);
	EXPECT_EQ(Utf8(File.DisplayPath), "Content/Maps/Sample.level");
}

TEST_F(ContentMountPoints, ARegistrationOfGameOverridesTheProjectContent)
{
	FContentMountPoints::Get().RegisterMountPoint(TEXT("/Game/"), Text(Dir.c_str()));
	FContentAssetFile File;
	FString Problem;
	// The result is kept and checked only after unmounting. A failed ASSERT_TRUE returns from the
	// test at once, which would leave /Game/ pointing at the temporary folder for the tests that
	// follow.
	const bool bResolved = FContentMountPoints::Get().Resolve(TEXT("/Game/Items/Stone.Stone"), File, Problem);
	FContentMountPoints::Get().UnRegisterMountPoint(TEXT("/Game/"));
	ASSERT_TRUE(bResolved) << Utf8(Problem);
	EXPECT_EQ(Utf8(File.FilePath), Dir + "Items/Stone.asset");
	// Unregistering takes away the override only; /Game/ itself remains mounted.
	EXPECT_TRUE(FContentMountPoints::Get().IsMounted(TEXT("/Game/")));
}
