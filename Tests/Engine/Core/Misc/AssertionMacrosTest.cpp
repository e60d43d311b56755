/*
 * Covers the assertion macros by outcome: conditions that pass, failures that end the process, and
 * ensure failures that log and carry on. Fatal cases are death tests that match the error output
 * against a regular expression. The ensure failures are observed through an FOutputDeviceCapture,
 * which has to exist before the failing call.
 */
#include "Misc/AssertionMacros.h"

#include "CoreMinimal.h"
#include "Misc/OutputDeviceCapture.h"

#include "TestStrings.h"

#include <gtest/gtest.h>

namespace
{
	// Counts evaluations as a side effect, so a test can tell how often a macro evaluated its
	// expression or message argument.
	int32 CountCalls(int32& Counter, bool bResult)
	{
		++Counter;
		return bResult;
	}

	// ensure remembers its report per place of expansion, so repeated calls must go through this
	// one function. Another test failing here earlier in the same process would use up the single
	// report.
	bool EnsureOnceSite(bool bValue)
	{
		return ensure(bValue);
	}

	bool EnsureAlwaysSite(bool bValue)
	{
		return ensureAlways(bValue);
	}

	TEST(AssertionMacrosTest, PassingChecksDoNothingAndVerifyEvaluatesOnce)
	{
		int32 Calls = 0;
		check(CountCalls(Calls, true));
		checkf(CountCalls(Calls, true), TEXT("unused %d"), 1);
		// Requires check and checkf to evaluate their expressions; a build in which they expand to
		// nothing would leave the count at 0.
		EXPECT_EQ(Calls, 2);
		verify(CountCalls(Calls, true));
		EXPECT_EQ(Calls, 3);
	}

	TEST(AssertionMacrosDeathTest, FailedCheckNamesExpressionFileAndLine)
	{
		const int32 Value = 1;
		EXPECT_DEATH(check(Value == 2),
		             "LogOutputDevice: Fatal: Assertion failed: Value == 2 \\[File:.*AssertionMacrosTest.cpp\\] \\[Line: [0-9]+\\]");
	}

	TEST(AssertionMacrosDeathTest, FailedCheckfAddsItsFormattedMessage)
	{
		const int32 Index = 7;
		EXPECT_DEATH(checkf(Index < 3, TEXT("Index %d out of range %s"), Index, TEXT("[0,3)")),
		             "Assertion failed: Index < 3 .*Index 7 out of range \\[0,3\\)");
	}

	TEST(AssertionMacrosDeathTest, NoEntryAndUnimplementedAreFatal)
	{
		EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
		EXPECT_DEATH(unimplemented(), "Unimplemented function called");
	}

	TEST(AssertionMacrosTest, EnsureReturnsTheValueAndReportsOnlyTheFirstFailureOfASite)
	{
		FOutputDeviceCapture Capture;
		// A passing call must not use up the site's report: the first of the three failures below
		// still logs.
		EXPECT_TRUE(EnsureOnceSite(true));
		EXPECT_FALSE(EnsureOnceSite(false));
		EXPECT_FALSE(EnsureOnceSite(false));
		EXPECT_FALSE(EnsureOnceSite(false));
		const TArray<FString> Lines = Capture.GetFormattedLines();
		ASSERT_EQ(Lines.Num(), 1);
		EXPECT_TRUE(Lines[0].StartsWith(TEXT("LogOutputDevice: Error: Ensure condition failed: bValue [File:"))) << ToUtf8(Lines[0]);
	}

	TEST(AssertionMacrosTest, EnsureAlwaysReportsEveryFailure)
	{
		FOutputDeviceCapture Capture;
		EnsureAlwaysSite(false);
		EnsureAlwaysSite(true);
		EnsureAlwaysSite(false);
		EXPECT_EQ(Capture.CountLines(FName(TEXT("LogOutputDevice")), ELogVerbosity::Error), 2);
	}

	TEST(AssertionMacrosTest, EnsureMsgfFormatsItsMessageOnlyOnFailure)
	{
		FOutputDeviceCapture Capture;
		int32 Formats = 0;
		// The counting call is a message argument, so a count of 0 shows that arguments are not
		// evaluated when the condition holds.
		EXPECT_TRUE(ensureMsgf(true, TEXT("%d"), CountCalls(Formats, true)));
		EXPECT_EQ(Formats, 0);
		const FString Name(TEXT("Octahedron"));
		EXPECT_FALSE(ensureMsgf(Name.IsEmpty(), TEXT("asset %s is set"), *Name));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("asset Octahedron is set")));
	}
}
