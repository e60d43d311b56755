/*
 * Runs the file manager's queries, directory creation, deletion, moves and searches against real
 * files. The tests share the one manager that Get returns, but each has its own temporary
 * directory, so none depends on files left by another.
 */
#include "HAL/FileManager.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	class FileManagerTest : public testing::Test
	{
	protected:
		IFileManager& Files = IFileManager::Get();
		FTemporaryDirectory Temp;
	};

	TEST_F(FileManagerTest, TellsFilesFromDirectories)
	{
		Temp.WriteBytes("Dir/file.txt", "x");
		EXPECT_TRUE(Files.FileExists(*Temp.Path("Dir/file.txt")));
		EXPECT_FALSE(Files.FileExists(*Temp.Path("Dir")));
		EXPECT_TRUE(Files.DirectoryExists(*Temp.Path("Dir")));
		EXPECT_FALSE(Files.DirectoryExists(*Temp.Path("Dir/file.txt")));
		EXPECT_EQ(Files.FileSize(*Temp.Path("Dir/file.txt")), 1);
		// A directory and a missing path both give -1, which keeps them apart from an empty file
		// of size 0.
		EXPECT_EQ(Files.FileSize(*Temp.Path("Dir")), -1);
		EXPECT_EQ(Files.FileSize(*Temp.Path("none")), -1);
	}

	TEST_F(FileManagerTest, MakesNestedDirectoriesOnlyAsATree)
	{
		// Fails because the parent a/b does not exist; the flag on the next call creates the whole
		// chain.
		EXPECT_FALSE(Files.MakeDirectory(*Temp.Path("a/b/c")));
		EXPECT_TRUE(Files.MakeDirectory(*Temp.Path("a/b/c"), true));
		EXPECT_TRUE(Files.DirectoryExists(*Temp.Path("a/b/c")));
		// An existing directory counts as success, even without the tree flag.
		EXPECT_TRUE(Files.MakeDirectory(*Temp.Path("a/b/c")));
	}

	TEST_F(FileManagerTest, DeletesFilesAndDirectories)
	{
		Temp.WriteBytes("d/x.txt", "x");
		// Deleting a missing file succeeds unless the second argument demands that it exists.
		EXPECT_TRUE(Files.Delete(*Temp.Path("missing.txt")));
		EXPECT_FALSE(Files.Delete(*Temp.Path("missing.txt"), true));
		EXPECT_FALSE(Files.Delete(*Temp.Path("d"), false, false, true));
		EXPECT_TRUE(Files.Delete(*Temp.Path("d/x.txt")));
		EXPECT_FALSE(Files.FileExists(*Temp.Path("d/x.txt")));
		Temp.WriteBytes("d/y.txt", "y");
		// The folder still holds y.txt, so it goes only when the call asks for the whole tree.
		EXPECT_FALSE(Files.DeleteDirectory(*Temp.Path("d")));
		EXPECT_TRUE(Files.DeleteDirectory(*Temp.Path("d"), true, true));
		EXPECT_FALSE(Files.DirectoryExists(*Temp.Path("d")));
	}

	TEST_F(FileManagerTest, MovesReplacingOnlyWhenAllowed)
	{
		Temp.WriteBytes("src.txt", "new");
		Temp.WriteBytes("dst.txt", "old");
		// The destination comes first and the source second. The first false forbids replacing an
		// existing file.
		EXPECT_FALSE(Files.Move(*Temp.Path("dst.txt"), *Temp.Path("src.txt"), false, false, false, true));
		EXPECT_EQ(Temp.ReadBytes("dst.txt"), "old");
		EXPECT_TRUE(Files.Move(*Temp.Path("dst.txt"), *Temp.Path("src.txt")));
		EXPECT_EQ(Temp.ReadBytes("dst.txt"), "new");
		EXPECT_FALSE(Files.FileExists(*Temp.Path("src.txt")));
		Temp.WriteBytes("src2.txt", "moved");
		// Neither deep nor deep/er exists yet; the move creates both.
		EXPECT_TRUE(Files.Move(*Temp.Path("deep/er/dst.txt"), *Temp.Path("src2.txt")));
		EXPECT_EQ(Temp.ReadBytes("deep/er/dst.txt"), "moved");
	}

	TEST_F(FileManagerTest, FindsFilesByExtensionOrWildcardInNameOrder)
	{
		Temp.WriteBytes("Config/DefaultGame.ini", "");
		Temp.WriteBytes("Config/DefaultEngine.ini", "");
		Temp.WriteBytes("Config/Notes.txt", "");
		// Makes a folder whose name ends in .ini: the file searches must skip it, and the
		// directory search at the end must find it.
		Temp.WriteBytes("Config/Sub.ini/inner", "");
		TArray<FString> Found;
		Files.FindFiles(Found, *Temp.Path("Config"), TEXT(".ini"));
		EXPECT_EQ(ToUtf8(Found), (std::vector<std::string>{"DefaultEngine.ini", "DefaultGame.ini"}));
		Found.Reset();
		// The extension may be given with or without its dot.
		Files.FindFiles(Found, *Temp.Path("Config"), TEXT("txt"));
		EXPECT_EQ(ToUtf8(Found), std::vector<std::string>{"Notes.txt"});
		Found.Reset();
		// The ? stands for exactly one character, so an "a" must come second after Default: "Ga"
		// in DefaultGame matches, "En" in DefaultEngine does not.
		Files.FindFiles(Found, *Temp.Path("Config/Default?a*.ini"), true, false);
		EXPECT_EQ(ToUtf8(Found), std::vector<std::string>{"DefaultGame.ini"});
		Found.Reset();
		Files.FindFiles(Found, *Temp.Path("Config/*"), false, true);
		EXPECT_EQ(ToUtf8(Found), std::vector<std::string>{"Sub.ini"});
	}
}
