/*
 * Checks the conversion between verbosity names and values in both directions. Parsing is tested
 * through two functions: one reports success separately, the other returns NoLogging for text it
 * does not know.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	struct FVerbosityNameCase
	{
		const TCHAR* Text;
		bool bParses;
		ELogVerbosity::Type Expected;
	};

	TEST(LogVerbosityTest, ParsesNamesIgnoringCaseAndRejectsOthers)
	{
		// "off" and "Loud" both give NoLogging, but only "off" is a valid name; the success flag
		// is what tells them apart.
		const FVerbosityNameCase Cases[] = {
		    {TEXT("Warning"), true, ELogVerbosity::Warning},    {TEXT("veryverbose"), true, ELogVerbosity::VeryVerbose},
		    {TEXT("  Display "), true, ELogVerbosity::Display}, {TEXT("All"), true, ELogVerbosity::VeryVerbose},
		    {TEXT("off"), true, ELogVerbosity::NoLogging},      {TEXT("Fatal"), true, ELogVerbosity::Fatal},
		    {TEXT("Loud"), false, ELogVerbosity::NoLogging},    {TEXT(""), false, ELogVerbosity::NoLogging},
		};
		for (const FVerbosityNameCase& Case : Cases)
		{
			// Starts at Log, which no row expects, so a parse that reports success without writing
			// a result would fail.
			ELogVerbosity::Type Parsed = ELogVerbosity::Log;
			const bool bParsed = TryParseLogVerbosityFromString(FString(Case.Text), Parsed);
			EXPECT_EQ(bParsed, Case.bParses) << TCHAR_TO_UTF8(Case.Text);
			if (Case.bParses)
			{
				EXPECT_EQ(Parsed, Case.Expected) << TCHAR_TO_UTF8(Case.Text);
			}
			EXPECT_EQ(ParseLogVerbosityFromString(FString(Case.Text)), Case.Expected) << TCHAR_TO_UTF8(Case.Text);
		}
	}

	TEST(LogVerbosityTest, NamesIgnoreTheFlagBits)
	{
		EXPECT_EQ(std::string(TCHAR_TO_UTF8(ToString(ELogVerbosity::Warning))), "Warning");
		const auto WithFlag = static_cast<ELogVerbosity::Type>(ELogVerbosity::Error | ELogVerbosity::BreakOnLog);
		EXPECT_EQ(std::string(TCHAR_TO_UTF8(ToString(WithFlag))), "Error");
	}
}
