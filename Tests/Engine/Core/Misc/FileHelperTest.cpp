/*
 * Tests loading and saving of text and bytes against real files in a temporary directory.
 * Encodings are checked from both sides: raw bytes are loaded and the text compared, and text is
 * saved and the raw bytes compared. Other tests look at what a save does around its target: the
 * folders it creates, the file it replaces, the permissions it keeps and the temporary files it
 * removes. Each fixture test has its own directory.
 */
#include "Misc/FileHelper.h"

#include "HAL/FileManager.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	using EEncoding = FFileHelper::EEncodingOptions;

	class FileHelperTest : public testing::Test
	{
	protected:
		// The string starts as "stale", so a load that appended to it or left it alone would show
		// up in the comparison. Every call overwrites the same input file.
		FString Load(const std::string& Bytes)
		{
			Temp.WriteBytes("input.txt", Bytes);
			FString Result(TEXT("stale"));
			EXPECT_TRUE(FFileHelper::LoadFileToString(Result, *Temp.Path("input.txt")));
			return Result;
		}

		// The inode number identifies the file itself rather than its name, which tells a replaced
		// file from one rewritten in place.
		ino_t InodeOf(const std::string& Relative) const
		{
			struct stat Info = {};
			::stat((Temp.GetRoot() / Relative).c_str(), &Info);
			return Info.st_ino;
		}

		FTemporaryDirectory Temp;
	};

	struct FDecodeCase
	{
		const char* Name;
		std::string Bytes;
		std::u16string Expected;
	};

	TEST_F(FileHelperTest, DecodesEveryTextEncodingItReads)
	{
		// The UTF-16 inputs give their length because their zero bytes would otherwise end the
		// string. The surrogate bytes 3D D8 00 DE are the little-endian units D83D DE00, which
		// make U+1F600. Broken input does not fail the load: the odd last byte, the invalid byte
		// and the cut-off two-byte sequence each become one U+FFFD.
		const FDecodeCase Cases[] = {
		    {"UTF-8 without mark", "caf\xC3\xA9 \xE2\x9C\x93", u"caf\u00e9 \u2713"},
		    {"UTF-8 with mark", "\xEF\xBB\xBF{\"a\":1}", u"{\"a\":1}"},
		    {"UTF-16 LE",
		     std::string("\xFF\xFE"
		                 "h\0i\0\x13\x27",
		                 8),
		     u"hi\u2713"},
		    {"UTF-16 BE", std::string("\xFE\xFF\0h\0i\x27\x13", 8), u"hi\u2713"},
		    {"UTF-16 LE surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600"},
		    {"UTF-16 odd byte",
		     std::string("\xFF\xFE"
		                 "a\0b",
		                 5),
		     u"a\uFFFD"},
		    {"invalid UTF-8 byte",
		     "a\xFF"
		     "b",
		     u"a\uFFFDb"},
		    {"truncated UTF-8 sequence", "ok\xE2\x9C", u"ok\uFFFD"},
		    {"empty", "", u""},
		};
		for (const FDecodeCase& Case : Cases)
		{
			const FString Loaded = Load(Case.Bytes);
			EXPECT_EQ(std::u16string(*Loaded, Loaded.Len()), Case.Expected) << Case.Name;
		}
	}

	TEST_F(FileHelperTest, MissingFileOrFolderFailsAndEmptiesTheResult)
	{
		FString Result(TEXT("stale"));
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *Temp.Path("missing.json")));
		EXPECT_TRUE(Result.IsEmpty());
		// Filled again because the first failure emptied it; this time the path names a folder.
		Result = TEXT("stale");
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, *Temp.Path()));
		EXPECT_TRUE(Result.IsEmpty());
		TArray<uint8> Bytes = {1, 2};
		EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Temp.Path("missing.bin")));
		EXPECT_EQ(Bytes.Num(), 0);
	}

	TEST_F(FileHelperTest, SplitsLinesOnEveryTerminatorAndKeepsEmptyLines)
	{
		Temp.WriteBytes("lines.txt", "a\r\nb\n\nc\rd\n");
		TArray<FString> Lines;
		ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *Temp.Path("lines.txt")));
		// \r\n counts as one terminator, a lone \r also ends a line, and the second of two \n
		// gives an empty line. The final \n ends "d" without adding an empty line after it.
		EXPECT_EQ(ToUtf8(Lines), (std::vector<std::string>{"a", "b", "", "c", "d"}));
	}

	struct FEncodeCase
	{
		EEncoding Encoding;
		std::string ExpectedStart;
		std::u16string ExpectedBack;
	};

	TEST_F(FileHelperTest, SavesInTheChosenEncodingAndReadsItBack)
	{
		const std::u16string Original = u"Gr\u00fc\u00dfe \u2713";
		// AutoDetect writes UTF-8 without a mark even though this text is not ASCII. ForceAnsi
		// loses characters: the three outside ASCII become question marks, so it alone expects a
		// different text back.
		const FEncodeCase Cases[] = {
		    {EEncoding::AutoDetect, "Gr\xC3\xBC", Original},    {EEncoding::ForceUTF8WithoutBOM, "Gr\xC3\xBC", Original},
		    {EEncoding::ForceUTF8, "\xEF\xBB\xBFGr", Original}, {EEncoding::ForceUnicode, std::string("\xFF\xFEG\0r\0", 6), Original},
		    {EEncoding::ForceAnsi, "Gr??e ?", u"Gr??e ?"},
		};
		for (const FEncodeCase& Case : Cases)
		{
			const FString Filename = Temp.Path("encoded.txt");
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(std::u16string_view(Original)), *Filename, Case.Encoding));
			// rfind from position 0 can match only at the start, so this checks the mark and the
			// first letters; the load below covers the rest.
			EXPECT_EQ(Temp.ReadBytes("encoded.txt").rfind(Case.ExpectedStart, 0), 0u) << int(Case.Encoding);
			FString Back;
			ASSERT_TRUE(FFileHelper::LoadFileToString(Back, *Filename));
			EXPECT_EQ(std::u16string(*Back, Back.Len()), Case.ExpectedBack) << int(Case.Encoding);
		}
	}

	TEST_F(FileHelperTest, SaveCreatesMissingFoldersAndLeavesNoTemporaryFile)
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("[Section]\n")), *Temp.Path("Saved/Config/Linux/Game.ini")));
		EXPECT_EQ(Temp.ReadBytes("Saved/Config/Linux/Game.ini"), "[Section]\n");
		// One entry means that only Game.ini is left in the folder.
		int32 Entries = 0;
		for (const auto& Entry : std::filesystem::directory_iterator(Temp.GetRoot() / "Saved/Config/Linux"))
		{
			(void)Entry;
			++Entries;
		}
		EXPECT_EQ(Entries, 1);
	}

	TEST_F(FileHelperTest, SaveReplacesTheFileInsteadOfRewritingItInPlace)
	{
		// Longer than the new text, so an overwrite that did not shorten the file would leave a
		// tail behind.
		Temp.WriteBytes("settings.ini", "a much longer original content\n");
		const ino_t Before = InodeOf("settings.ini");
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("short\n")), *Temp.Path("settings.ini")));
		EXPECT_EQ(Temp.ReadBytes("settings.ini"), "short\n");
		// A new file renamed over the old one: a crash mid-write could only have lost the temporary.
		EXPECT_NE(InodeOf("settings.ini"), Before);
	}

	TEST_F(FileHelperTest, FailedSaveKeepsWhatWasThere)
	{
		// A directory already has the target's name, and a file cannot take its place.
		std::filesystem::create_directories(Temp.GetRoot() / "taken");
		EXPECT_FALSE(
		    FFileHelper::SaveStringToFile(FString(TEXT("x")), *Temp.Path("taken"), EEncoding::AutoDetect, nullptr, FILEWRITE_Silent));
		EXPECT_TRUE(std::filesystem::is_directory(Temp.GetRoot() / "taken"));

		Temp.WriteBytes("keep.txt", "old");
		EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(TEXT("new")), *Temp.Path("keep.txt"), EEncoding::AutoDetect, nullptr,
		                                           FILEWRITE_NoReplaceExisting | FILEWRITE_Silent));
		EXPECT_EQ(Temp.ReadBytes("keep.txt"), "old");
		int32 Entries = 0;
		for (const auto& Entry : std::filesystem::directory_iterator(Temp.GetRoot()))
		{
			(void)Entry;
			++Entries;
		}
		// The two entries are "taken" and "keep.txt"; a temporary file left by either failed save
		// would be a third.
		EXPECT_EQ(Entries, 2);
	}

	TEST_F(FileHelperTest, SaveKeepsThePermissionsOfTheFileItReplaces)
	{
		Temp.WriteBytes("private.ini", "old\n");
		// Mode 0600 is narrower than a new file gets under a usual umask, so a replacement made
		// with default permissions would be noticed.
		std::filesystem::permissions(Temp.GetRoot() / "private.ini",
		                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("new\n")), *Temp.Path("private.ini")));
		struct stat Info = {};
		ASSERT_EQ(::stat((Temp.GetRoot() / "private.ini").c_str(), &Info), 0);
		// The mask drops the file type bits that st_mode also holds.
		EXPECT_EQ(Info.st_mode & 07777, 0600u);
	}

	TEST_F(FileHelperTest, SaveRemovesWhatKilledSavesLeftButNotLiveOnes)
	{
		// A process that has exited: its temporary files can only be leftovers.
		const pid_t Dead = ::fork();
		// _exit ends the child at once, without running the test program's exit handlers or
		// flushing its copied output buffers.
		if (Dead == 0)
		{
			::_exit(0);
		}
		ASSERT_GT(Dead, 0);
		// Until it is waited for, the exited child remains a zombie and its pid still exists, so
		// the save could take it for a running process.
		ASSERT_EQ(::waitpid(Dead, nullptr, 0), Dead);
		const std::string Abandoned = "User.ini.tmp-" + std::to_string(Dead) + "-0";
		// Carries this process's own pid, which is certainly alive, so the save must leave the
		// file alone.
		const std::string Live = "User.ini.tmp-" + std::to_string(::getpid()) + "-999999";
		// The owner is gone here too, but the name belongs to another target, and a save cleans up
		// only after its own.
		const std::string OtherFile = "Other.ini.tmp-" + std::to_string(Dead) + "-0";
		Temp.WriteBytes(Abandoned, "[Half");
		Temp.WriteBytes(Live, "[Being written");
		Temp.WriteBytes(OtherFile, "[Not ours");

		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("[Whole]\n")), *Temp.Path("User.ini")));
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / Abandoned));
		EXPECT_TRUE(std::filesystem::exists(Temp.GetRoot() / Live));
		EXPECT_TRUE(std::filesystem::exists(Temp.GetRoot() / OtherFile));
		EXPECT_EQ(Temp.ReadBytes("User.ini"), "[Whole]\n");
	}

	TEST_F(FileHelperTest, AppendAddsToTheEnd)
	{
		Temp.WriteBytes("log.txt", "one\n");
		ASSERT_TRUE(
		    FFileHelper::SaveStringToFile(FString(TEXT("two\n")), *Temp.Path("log.txt"), EEncoding::AutoDetect, nullptr, FILEWRITE_Append));
		EXPECT_EQ(Temp.ReadBytes("log.txt"), "one\ntwo\n");
	}

	TEST_F(FileHelperTest, BytesRoundTripExactly)
	{
		// Zeros, both line-ending bytes and values above 127 would be changed or cut by any
		// handling as text.
		const TArray<uint8> Bytes = {0, 255, 10, 13, 0, 128};
		ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *Temp.Path("data.bin")));
		TArray<uint8> Back;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Back, *Temp.Path("data.bin")));
		EXPECT_TRUE(Back == Bytes);
		EXPECT_EQ(IFileManager::Get().FileSize(*Temp.Path("data.bin")), 6);
	}

	TEST(FileHelperDeathTest, NoFailMakesAMissingFileFatal)
	{
		FString Result;
		// The statement runs in a child process, so the fatal error does not end the test run. The
		// message is matched against the child's error output.
		EXPECT_DEATH(
		    FFileHelper::LoadFileToString(Result, TEXT("/nonexistent/kelvoda/file.txt"), FFileHelper::EHashOptions::None, FILEREAD_NoFail),
		    "Cannot read '/nonexistent/kelvoda/file.txt'");
	}
}
