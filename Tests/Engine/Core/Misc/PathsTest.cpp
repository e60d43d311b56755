/*
 * Checks the project and engine folders, then the functions that join, split, collapse, compare
 * and normalize paths. The folder tests share a fixture because they change the project file path,
 * which is kept for the whole process. The remaining tests are mostly pure text checks with
 * literal paths, many in tables whose failures print the input. Forward slashes, backslashes and
 * drive letters are covered together, so the expected results do not depend on the platform.
 */
#include "Misc/Paths.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

namespace
{
	struct FPathCase
	{
		const char* Input;
		const char* Expected;
	};

	// Gives each test its own temporary folder and clears the project file path afterwards, so
	// that no later test sees a path into a deleted folder. TearDown runs before Temp is
	// destroyed.
	class PathsProjectTest : public testing::Test
	{
	protected:
		void TearDown() override { FPaths::SetProjectFilePath(FString()); }

		FTemporaryDirectory Temp;
	};

	TEST_F(PathsProjectTest, DefaultProjectDirIsTheRepositoryRootWithATrailingSlash)
	{
		const FString Dir = FPaths::ProjectDir();
		EXPECT_TRUE(Dir.EndsWith(TEXT("/"))) << ToUtf8(Dir);
		EXPECT_FALSE(FPaths::IsRelative(Dir));
		// Needs the real repository on disk, with its project file in the root.
		EXPECT_TRUE(FPaths::FileExists(Dir + TEXT("Kelvoda.uproject"))) << ToUtf8(Dir);
		EXPECT_FALSE(FPaths::IsProjectFilePathSet());
	}

	TEST_F(PathsProjectTest, ProjectFolderFollowsTheProjectFile)
	{
		// Neither this file nor its "Game" folder is created, so the folders checked below must
		// follow from the path text alone.
		FPaths::SetProjectFilePath(Temp.Path("Game/Kelvoda.uproject"));
		const std::string Root = ToUtf8(Temp.Path()) + "/Game/";
		EXPECT_EQ(ToUtf8(FPaths::ProjectDir()), Root);
		EXPECT_EQ(ToUtf8(FPaths::GetProjectFilePath()), Root + "Kelvoda.uproject");
		EXPECT_EQ(ToUtf8(FPaths::ProjectContentDir()), Root + "Content/");
		EXPECT_EQ(ToUtf8(FPaths::ProjectConfigDir()), Root + "Config/");
		EXPECT_EQ(ToUtf8(FPaths::ProjectSavedDir()), Root + "Saved/");
		EXPECT_EQ(ToUtf8(FPaths::ProjectLogDir()), Root + "Saved/Logs/");
		EXPECT_EQ(ToUtf8(FPaths::ProjectPluginsDir()), Root + "Plugins/");
		EXPECT_EQ(ToUtf8(FPaths::GeneratedConfigDir()), Root + "Saved/Config/");
	}

	TEST_F(PathsProjectTest, EngineDirStaysInTheRepositoryWhenTheProjectMoves)
	{
		// Read before the project moves, to have something to compare with afterwards.
		const FString EngineBefore = FPaths::EngineDir();
		FPaths::SetProjectFilePath(Temp.Path("Elsewhere.uproject"));
		EXPECT_EQ(ToUtf8(FPaths::EngineDir()), ToUtf8(EngineBefore));
		EXPECT_TRUE(FPaths::DirectoryExists(FPaths::EngineDir() + TEXT("Source")));
	}

	TEST(PathsTest, CombineJoinsWithExactlyOneSeparator)
	{
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("A"), TEXT("B"))), "A/B");
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("A/"), TEXT("B"))), "A/B");
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("A/"), TEXT("/B"))), "A/B");
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("A"), TEXT("/B/"), TEXT("C.txt"))), "A/B/C.txt");
		// Empty parts add no separator. Otherwise "" and "Shaders" would give the rooted path
		// "/Shaders".
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT(""), TEXT("Shaders"))), "Shaders");
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("A"), TEXT(""), TEXT("B"))), "A/B");
		// A lone "/" is the root and must survive, although a trailing slash is otherwise merged
		// with the separator.
		EXPECT_EQ(ToUtf8(FPaths::Combine(TEXT("/"), TEXT("etc"))), "/etc");
		EXPECT_EQ(ToUtf8(FPaths::Combine(FString(TEXT("/Base/Dir/")), TEXT("Shaders"))), "/Base/Dir/Shaders");
		EXPECT_EQ(ToUtf8(FPaths::Combine(FPaths::ProjectDir(), TEXT("Models/weather_model.json"))),
		          ToUtf8(FPaths::ProjectDir()) + "Models/weather_model.json");
	}

	struct FSplitCase
	{
		const char* Path;
		const char* Clean;
		const char* Base;
		const char* Extension;
		const char* Directory;
	};

	TEST(PathsTest, SplitsPathsIntoTheirParts)
	{
		// The extension follows the last dot of the file name only: "Name.tar.gz" gives "gz",
		// while "/abs/dir.d/file" has none because its dot belongs to a folder. The directory part
		// loses its trailing slash but keeps its backslashes.
		const FSplitCase Cases[] = {
		    {"Dir/Sub/Name.ext", "Name.ext", "Name", "ext", "Dir/Sub"},
		    {"Name.tar.gz", "Name.tar.gz", "Name.tar", "gz", ""},
		    {"/abs/dir.d/file", "file", "file", "", "/abs/dir.d"},
		    {"C:\\Win\\File.ini", "File.ini", "File", "ini", "C:\\Win"},
		    {"Dir/", "", "", "", "Dir"},
		    {"", "", "", "", ""},
		};
		for (const FSplitCase& Case : Cases)
		{
			const FString Path = FromUtf8(Case.Path);
			EXPECT_EQ(ToUtf8(FPaths::GetCleanFilename(Path)), Case.Clean) << Case.Path;
			EXPECT_EQ(ToUtf8(FPaths::GetBaseFilename(Path)), Case.Base) << Case.Path;
			EXPECT_EQ(ToUtf8(FPaths::GetExtension(Path)), Case.Extension) << Case.Path;
			EXPECT_EQ(ToUtf8(FPaths::GetPath(Path)), Case.Directory) << Case.Path;
		}
		// Passing true keeps the dot in the extension. Passing false on the next line keeps the
		// folder in front of the base name.
		EXPECT_EQ(ToUtf8(FPaths::GetExtension(FString(TEXT("a/b.json")), true)), ".json");
		EXPECT_EQ(ToUtf8(FPaths::GetBaseFilename(FString(TEXT("a/b.json")), false)), "a/b");
		EXPECT_EQ(ToUtf8(FPaths::GetPathLeaf(FString(TEXT("Plugins/LightAwareness/")))), "LightAwareness");
		EXPECT_EQ(ToUtf8(FPaths::ChangeExtension(FString(TEXT("a/b.txt")), FString(TEXT("ini")))), "a/b.ini");
		// The new extension may come with or without its dot. The dot in "a.d" belongs to a
		// folder, so ".ini" is appended rather than replacing "d/b".
		EXPECT_EQ(ToUtf8(FPaths::ChangeExtension(FString(TEXT("a.d/b")), FString(TEXT(".ini")))), "a.d/b.ini");
	}

	TEST(PathsTest, RelativeMeansNeitherRootedNorOnADrive)
	{
		EXPECT_TRUE(FPaths::IsRelative(FString(TEXT("Content/Maps"))));
		EXPECT_TRUE(FPaths::IsRelative(FString(TEXT("../x"))));
		// An empty path has neither a root nor a drive, so it counts as relative.
		EXPECT_TRUE(FPaths::IsRelative(FString()));
		EXPECT_FALSE(FPaths::IsRelative(FString(TEXT("/usr"))));
		EXPECT_FALSE(FPaths::IsRelative(FString(TEXT("\\\\server\\share"))));
		EXPECT_FALSE(FPaths::IsRelative(FString(TEXT("C:/Games"))));
	}

	TEST(PathsTest, CollapsesDotsAndFailsWhenClimbingAboveTheStart)
	{
		// A null Expected means the collapse must fail and leave the path unchanged. In
		// "C:/a/../.." the first ".." cancels "a" and the second would climb above the drive, so
		// it fails, whereas "a/.." ends at the start and succeeds as "".
		const FPathCase Cases[] = {
		    {"/a/b/../c", "/a/c"}, {"/a/./b/./", "/a/b/"}, {"a/b/../../c", "c"}, {"/a//b", "/a/b"},
		    {"a/..", ""},          {"/..", nullptr},       {"../a", nullptr},    {"C:/a/../..", nullptr},
		};
		for (const FPathCase& Case : Cases)
		{
			FString Path = FromUtf8(Case.Input);
			const bool bCollapsed = FPaths::CollapseRelativeDirectories(Path);
			EXPECT_EQ(bCollapsed, Case.Expected != nullptr) << Case.Input;
			EXPECT_EQ(ToUtf8(Path), Case.Expected ? Case.Expected : Case.Input) << Case.Input;
		}
	}

	TEST(PathsTest, ConvertsRelativePathsAgainstABase)
	{
		// The ".." cancels "bin", and the backslash becomes a forward slash.
		EXPECT_EQ(ToUtf8(FPaths::ConvertRelativePathToFull(FString(TEXT("/base/bin/")), FString(TEXT("../Config\\x.ini")))),
		          "/base/Config/x.ini");
		// An absolute path ignores the base but still has its dots collapsed.
		EXPECT_EQ(ToUtf8(FPaths::ConvertRelativePathToFull(FString(TEXT("/base")), FString(TEXT("/abs/./y")))), "/abs/y");
		// Without a given base the full result depends on the machine, so only its form is
		// checked.
		const FString FromExecutable = FPaths::ConvertRelativePathToFull(FString(TEXT("x.txt")));
		EXPECT_FALSE(FPaths::IsRelative(FromExecutable));
		EXPECT_TRUE(FromExecutable.EndsWith(TEXT("/x.txt")));
	}

	struct FRelativeCase
	{
		const char* Path;
		const char* RelativeTo;
		const char* Expected;
	};

	TEST(PathsTest, MakesPathsRelativeToAFolderOrAFile)
	{
		// Text after the last slash of RelativeTo counts as a file name and is ignored, so
		// "/a/d/file.txt" acts like "/a/d/". Leaving "/x/y/z/" takes three climbs. "B" and "b" are
		// different folders.
		const FRelativeCase Cases[] = {
		    {"/a/b/c.txt", "/a/d/", "../b/c.txt"}, {"/a/b/c.txt", "/a/d/file.txt", "../b/c.txt"},
		    {"/a/b/c.txt", "/a/b/", "c.txt"},      {"/a/b", "/x/y/z/", "../../../a/b"},
		    {"/a/B/c", "/a/b/", "../B/c"},
		};
		for (const FRelativeCase& Case : Cases)
		{
			FString Path = FromUtf8(Case.Path);
			EXPECT_TRUE(FPaths::MakePathRelativeTo(Path, *FromUtf8(Case.RelativeTo))) << Case.Path;
			EXPECT_EQ(ToUtf8(Path), Case.Expected) << Case.Path << " from " << Case.RelativeTo;
		}
		// No chain of ".." leads from one drive to another.
		FString OtherDrive(TEXT("D:/x"));
		EXPECT_FALSE(FPaths::MakePathRelativeTo(OtherDrive, TEXT("C:/y/")));
	}

	TEST(PathsTest, UnderDirectoryRespectsElementBoundaries)
	{
		EXPECT_TRUE(FPaths::IsUnderDirectory(FString(TEXT("/p/Saved/Config/x.ini")), FString(TEXT("/p/"))));
		EXPECT_TRUE(FPaths::IsUnderDirectory(FString(TEXT("/p")), FString(TEXT("/p/"))));
		// A plain prefix comparison would accept this, because "/pother" starts with "/p".
		EXPECT_FALSE(FPaths::IsUnderDirectory(FString(TEXT("/pother/x")), FString(TEXT("/p"))));
		// The dots must be resolved before comparing: this path is really "/etc/passwd".
		EXPECT_FALSE(FPaths::IsUnderDirectory(FString(TEXT("/p/../etc/passwd")), FString(TEXT("/p"))));
		EXPECT_TRUE(FPaths::IsSamePath(FString(TEXT("/p/a/../b/")), FString(TEXT("/p/b"))));
	}

	TEST(PathsTest, NormalizesSeparators)
	{
		FString File(TEXT("C:\\Game\\Saved\\"));
		// This call only turns the backslashes round. NormalizeDirectoryName also drops the
		// trailing slash, except for the root, which would otherwise become an empty, relative
		// path.
		FPaths::NormalizeFilename(File);
		EXPECT_EQ(ToUtf8(File), "C:/Game/Saved/");
		FPaths::NormalizeDirectoryName(File);
		EXPECT_EQ(ToUtf8(File), "C:/Game/Saved");
		FString Root(TEXT("/"));
		FPaths::NormalizeDirectoryName(Root);
		EXPECT_EQ(ToUtf8(Root), "/");
		FString Doubled(TEXT("a//b///c"));
		FPaths::RemoveDuplicateSlashes(Doubled);
		EXPECT_EQ(ToUtf8(Doubled), "a/b/c");
	}
}
