/*
 * Checks how FCommandLine keeps, extends and replaces its text, and how it builds such text from
 * an argument array. The stored text is static and outlives a test, so the fixture resets it after
 * each one; the first test relies on starting uninitialized.
 */
#include "Misc/CommandLine.h"

#include "TestStrings.h"

#include <gtest/gtest.h>

namespace
{
	class CommandLineTest : public testing::Test
	{
	protected:
		void TearDown() override { FCommandLine::Reset(); }
	};

	TEST_F(CommandLineTest, KeepsTheOriginalAcrossChanges)
	{
		EXPECT_FALSE(FCommandLine::IsInitialized());
		EXPECT_EQ(ToUtf8(FString(FCommandLine::Get())), "");
		FCommandLine::Set(TEXT("-Map=A"));
		FCommandLine::Append(TEXT(" -NoSound"));
		FCommandLine::Set(TEXT("-Map=B"));
		EXPECT_TRUE(FCommandLine::IsInitialized());
		EXPECT_EQ(ToUtf8(FString(FCommandLine::Get())), "-Map=B");
		// The original is the text of the first Set; neither Append nor a later Set alters it.
		EXPECT_EQ(ToUtf8(FString(FCommandLine::GetOriginal())), "-Map=A");
	}

	TEST_F(CommandLineTest, BuildsFromArgumentsQuotingThoseWithSpaces)
	{
		const char* const Arguments[] = {"Game", "/Game/Maps/Sample", "-Map=My Level", "two words", "-Frames=300"};
		// The program name is dropped. For an option with spaces the quotes enclose just the value
		// after the equals sign, while a bare argument is quoted whole.
		const FString Built = FCommandLine::BuildFromArgV(nullptr, 5, Arguments, TEXT("-Unattended"));
		EXPECT_EQ(ToUtf8(Built), "/Game/Maps/Sample -Map=\"My Level\" \"two words\" -Frames=300 -Unattended");
		EXPECT_EQ(ToUtf8(FCommandLine::BuildFromArgV(TEXT("-Prefix"), 1, Arguments, nullptr)), "-Prefix");
	}
}
