/*
 * Checks the log macros from the call to the captured line: text format, suppression, conditional
 * logging, threads and fatal messages. The fixture owns a capture device that collects what is
 * written, and a counter that Touch raises, so a test can tell whether a macro evaluated its
 * arguments. Tests may change category verbosities, which TearDown restores.
 */
#include "Logging/LogMacros.h"

#include "Containers/UnrealString.h"
#include "Misc/OutputDeviceCapture.h"

#include "../Misc/TestStrings.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <thread>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogCoreBMacros, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreBWarningsOnly, Log, Warning);

// The check is a constant expression, so a wrong cap fails the build rather than a test.
static_assert(!UE_LOG_ACTIVE_AT_COMPILE_TIME(LogCoreBWarningsOnly, ELogVerbosity::Log),
              "a Log message must be compiled out of a category capped at Warning");
static_assert(UE_LOG_ACTIVE_AT_COMPILE_TIME(LogCoreBWarningsOnly, ELogVerbosity::Warning),
              "a Warning must stay compiled into a category capped at Warning");

namespace
{
	class LogMacrosTest : public testing::Test
	{
	protected:
		// Categories outlive the fixture, so a raised or lowered verbosity would otherwise carry
		// over to the next test.
		void TearDown() override
		{
			LogTemp.ResetFromDefault();
			LogCoreBMacros.ResetFromDefault();
			LogCoreBWarningsOnly.ResetFromDefault();
		}

		/** Counts how often a log argument is evaluated. */
		int32 Touch() { return ++Evaluations; }

		// GoogleTest builds a new fixture for each test, so lines and count start empty every
		// time.
		FOutputDeviceCapture Capture;
		int32 Evaluations = 0;
	};

	TEST_F(LogMacrosTest, LinesHaveTheEngineFormForEachVerbosity)
	{
		// LogTemp starts at Log, which would suppress the Verbose and VeryVerbose lines.
		LogTemp.SetVerbosity(ELogVerbosity::VeryVerbose);
		UE_LOG(LogTemp, Error, TEXT("Failed to parse %s"), TEXT("weather JSON"));
		UE_LOG(LogTemp, Warning, TEXT("Weights rows: %d | Bias count: %d"), 6, 5);
		UE_LOG(LogTemp, Display, TEXT("Hiding %s"), TEXT("Mesh"));
		UE_LOG(LogTemp, Log, TEXT("Weather model loaded successfully"));
		UE_LOG(LogTemp, Verbose, TEXT("%.2f"), 0.5f);
		UE_LOG(LogTemp, VeryVerbose, TEXT("%%"));
		// Log is the one verbosity here that is left out of the line; the others appear between
		// category and message.
		const std::vector<std::string> Expected = {
		    "LogTemp: Error: Failed to parse weather JSON",
		    "LogTemp: Warning: Weights rows: 6 | Bias count: 5",
		    "LogTemp: Display: Hiding Mesh",
		    "LogTemp: Weather model loaded successfully",
		    "LogTemp: Verbose: 0.50",
		    "LogTemp: VeryVerbose: %",
		};
		EXPECT_EQ(ToUtf8(Capture.GetFormattedLines()), Expected);
	}

	TEST_F(LogMacrosTest, CapturedLinesKeepCategoryAndVerbosity)
	{
		UE_LOG(LogCoreBMacros, Warning, TEXT("x"));
		const TArray<FOutputDeviceCapture::FCapturedLine> Lines = Capture.GetLines();
		ASSERT_EQ(Lines.Num(), 1);
		EXPECT_EQ(ToUtf8(Lines[0].Message), "x");
		EXPECT_EQ(Lines[0].Verbosity, ELogVerbosity::Warning);
		EXPECT_TRUE(Lines[0].Category == FName(TEXT("LogCoreBMacros")));
	}

	TEST_F(LogMacrosTest, SuppressedMessagesAreNotWrittenNorTheirArgumentsEvaluated)
	{
		// Stopped by the category's default of Log, while the Warning below is stopped by the
		// lowered run-time verbosity. Touch must not run in either case, so callers must not rely
		// on side effects in log arguments.
		UE_LOG(LogCoreBMacros, Verbose, TEXT("%d"), Touch());
		LogCoreBMacros.SetVerbosity(ELogVerbosity::Error);
		UE_LOG(LogCoreBMacros, Warning, TEXT("%d"), Touch());
		EXPECT_EQ(Evaluations, 0);
		EXPECT_EQ(Capture.GetLines().Num(), 0);

		UE_LOG(LogCoreBMacros, Error, TEXT("%d"), Touch());
		EXPECT_EQ(Evaluations, 1);
		EXPECT_EQ(ToUtf8(Capture.GetFormattedLines()), std::vector<std::string>{"LogCoreBMacros: Error: 1"});
	}

	TEST_F(LogMacrosTest, CompileTimeCapHoldsEvenWhenRunTimeVerbosityIsRaised)
	{
		// Raising the run-time verbosity cannot bring back messages above the cap of Warning, so
		// neither Touch call happens.
		LogCoreBWarningsOnly.SetVerbosity(ELogVerbosity::All);
		UE_LOG(LogCoreBWarningsOnly, Log, TEXT("%d"), Touch());
		UE_LOG(LogCoreBWarningsOnly, Display, TEXT("%d"), Touch());
		UE_LOG(LogCoreBWarningsOnly, Warning, TEXT("kept"));
		EXPECT_EQ(Evaluations, 0);
		EXPECT_EQ(ToUtf8(Capture.GetFormattedLines()), std::vector<std::string>{"LogCoreBWarningsOnly: Warning: kept"});
	}

	TEST_F(LogMacrosTest, ConditionalLogEvaluatesItsConditionOnlyWhenTheMessageCouldBeWritten)
	{
		UE_CLOG(Touch() > 100, LogTemp, Warning, TEXT("never"));
		UE_CLOG(Touch() > 0, LogTemp, Warning, TEXT("written"));
		UE_CLOG(Touch() > 0, LogCoreBWarningsOnly, Log, TEXT("compiled out"));
		// The first two conditions run and see 1 and 2, so only the second writes. The third
		// belongs to a message above the compile-time cap, so its condition is never evaluated.
		EXPECT_EQ(Evaluations, 2);
		EXPECT_EQ(ToUtf8(Capture.GetFormattedLines()), std::vector<std::string>{"LogTemp: Warning: written"});
	}

	TEST_F(LogMacrosTest, MessagesFromManyThreadsArriveWholeAndOnce)
	{
		constexpr int32 NumThreads = 8;
		constexpr int32 MessagesPerThread = 200;
		std::latch Start(NumThreads);
		std::vector<std::thread> Threads;
		for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
		{
			Threads.emplace_back(
			    [&Start, ThreadIndex]
			    {
				    // Holds each thread until all eight have arrived, so that their logging
				    // overlaps as much as possible.
				    Start.arrive_and_wait();
				    for (int32 Message = 0; Message < MessagesPerThread; ++Message)
				    {
					    UE_LOG(LogCoreBMacros, Log, TEXT("thread %d message %d"), ThreadIndex, Message);
				    }
			    });
		}
		// All writers must finish before the lines are read and counted.
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
		std::set<std::string> Distinct;
		for (const FOutputDeviceCapture::FCapturedLine& Line : Capture.GetLines())
		{
			Distinct.insert(ToUtf8(Line.Message));
		}
		// 8 * 200 = 1600 lines are expected. The total reveals lost or extra lines, and the equal
		// number of distinct texts shows that no message replaced another.
		EXPECT_EQ(Capture.GetLines().Num(), NumThreads * MessagesPerThread);
		EXPECT_EQ(static_cast<int32>(Distinct.size()), NumThreads * MessagesPerThread);
		EXPECT_TRUE(Distinct.count("thread 7 message 199"));
	}

	TEST(LogMacrosDeathTest, FatalWritesTheLineThenAborts)
	{
		// EXPECT_DEATH runs the statement in a child process and matches the pattern against its
		// standard error, so the line must be written there before the abort.
		EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("Boom %d"), 3), "LogTemp: Fatal: Boom 3");
	}

	TEST(LogMacrosDeathTest, FatalAbortsEvenWhenTheCategoryIsSilenced)
	{
		// The verbosity change happens in the child process only, so the parent's category needs
		// no reset.
		EXPECT_DEATH(
		    {
			    LogCoreBMacros.SetVerbosity(ELogVerbosity::NoLogging);
			    UE_LOG(LogCoreBMacros, Fatal, TEXT("still fatal"));
		    },
		    "LogCoreBMacros: Fatal: still fatal");
	}
}
