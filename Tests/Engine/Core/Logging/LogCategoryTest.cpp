/*
 * Checks which messages a log category lets through, and how the registry finds categories and
 * changes their verbosity by text command. A category holds a default verbosity and a compile-time
 * cap, and a message passes when it is no more detailed than the lower of the two. The probe
 * categories defined here live for the whole program and are shared by the tests, so the registry
 * fixture puts every registered category back to its default after each test.
 */
#include "Logging/LogCategory.h"

#include "Logging/LogCategoryRegistry.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceCapture.h"

#include <gtest/gtest.h>

DEFINE_LOG_CATEGORY_STATIC(LogCoreBRegistryProbe, Warning, All);
// The default Log is more detailed than the cap Display, so this category effectively starts at
// Display.
DEFINE_LOG_CATEGORY_STATIC(LogCoreBCappedProbe, Log, Display);

// Holds a category as a static class member, which needs the separate definition below and is
// logged to by its qualified name.
struct FCoreBCategoryOwner
{
	DECLARE_LOG_CATEGORY_CLASS(LogCoreBClassScoped, Warning, All);
};
DEFINE_LOG_CATEGORY_CLASS(FCoreBCategoryOwner, LogCoreBClassScoped)

namespace
{
	// Runs during static initialisation, before any test, in whatever order the linker chose.
	struct FStaticInitialisationProbe
	{
		ELogVerbosity::Type LogTempVerbosity;
		bool bWarningAdmitted;
		bool bMessageCaptured;

		// Only records what it sees, because no test is running yet to take an expectation; the
		// first test below checks the stored results.
		FStaticInitialisationProbe()
		{
			LogTempVerbosity = LogTemp.GetVerbosity();
			bWarningAdmitted = !LogTemp.IsSuppressed(ELogVerbosity::Warning);
			// Local to the constructor, so capturing ends before any test starts.
			FOutputDeviceCapture Capture;
			UE_LOG(LogTemp, Warning, TEXT("logged from a static initialiser"));
			bMessageCaptured = Capture.ContainsMessage(TEXT("logged from a static initialiser"));
		}
	};

	const FStaticInitialisationProbe StaticProbe;

	TEST(LogCategoryTest, CategoriesAreUsableFromStaticInitialisers)
	{
		EXPECT_EQ(StaticProbe.LogTempVerbosity, ELogVerbosity::Log);
		EXPECT_TRUE(StaticProbe.bWarningAdmitted);
		EXPECT_TRUE(StaticProbe.bMessageCaptured);
	}

	// One row of the admission table: the two limits of a category, a message verbosity and
	// whether that message should pass.
	struct FAdmissionCase
	{
		ELogVerbosity::Type Default;
		ELogVerbosity::Type CompileTime;
		ELogVerbosity::Type Message;
		bool bAdmitted;
	};

	TEST(LogCategoryTest, AdmitsMessagesUpToTheCappedVerbosity)
	{
		using namespace ELogVerbosity;
		// Verbosities grow from Fatal towards VeryVerbose. With default Verbose and cap Warning
		// the limit is Warning, so Warning passes and Display does not. NoLogging lies below Fatal
		// and therefore stops even that.
		const FAdmissionCase Cases[] = {
		    {Log, All, Fatal, true},
		    {Log, All, Error, true},
		    {Log, All, Log, true},
		    {Log, All, Verbose, false},
		    {Warning, All, Warning, true},
		    {Warning, All, Display, false},
		    {All, All, VeryVerbose, true},
		    {NoLogging, All, Error, false},
		    {NoLogging, All, Fatal, false},
		    // A default above the compile-time verbosity is capped by it.
		    {Verbose, Warning, Warning, true},
		    {Verbose, Warning, Display, false},
		    {VeryVerbose, Log, Verbose, false},
		};
		for (const FAdmissionCase& Case : Cases)
		{
			const FLogCategoryBase Category(TEXT("LogAdmissionCase"), Case.Default, Case.CompileTime);
			EXPECT_EQ(!Category.IsSuppressed(Case.Message), Case.bAdmitted)
			    << "default " << int(Case.Default) << " compile-time " << int(Case.CompileTime) << " message " << int(Case.Message);
		}
	}

	TEST(LogCategoryTest, FlagBitsDoNotChangeAdmission)
	{
		const FLogCategoryBase Category(TEXT("LogFlagCase"), ELogVerbosity::Warning, ELogVerbosity::All);
		// BreakOnLog and SetColor are flags stored beside the level in the same value. They must
		// be masked off before comparing, or Error with a flag would look more detailed than
		// Warning and be suppressed.
		const auto ErrorWithFlag = static_cast<ELogVerbosity::Type>(ELogVerbosity::Error | ELogVerbosity::BreakOnLog);
		const auto LogWithFlag = static_cast<ELogVerbosity::Type>(ELogVerbosity::Log | ELogVerbosity::SetColor);
		EXPECT_FALSE(Category.IsSuppressed(ErrorWithFlag));
		EXPECT_TRUE(Category.IsSuppressed(LogWithFlag));
	}

	TEST(LogCategoryTest, SetVerbosityIsCappedAndResetRestoresTheDefault)
	{
		FLogCategoryBase Category(TEXT("LogCapCase"), ELogVerbosity::Warning, ELogVerbosity::Display);
		Category.SetVerbosity(ELogVerbosity::VeryVerbose);
		// The request for VeryVerbose is cut to the cap, not refused, so the category ends at
		// Display rather than staying at Warning.
		EXPECT_EQ(Category.GetVerbosity(), ELogVerbosity::Display);
		EXPECT_TRUE(Category.IsSuppressed(ELogVerbosity::Log));
		Category.SetVerbosity(ELogVerbosity::Error);
		EXPECT_TRUE(Category.IsSuppressed(ELogVerbosity::Warning));
		Category.ResetFromDefault();
		EXPECT_EQ(Category.GetVerbosity(), ELogVerbosity::Warning);
	}

	class LogCategoryRegistryTest : public testing::Test
	{
	protected:
		// Log commands change categories shared by the whole program, so without this reset a
		// "global Error" would leak into later tests.
		void TearDown() override
		{
			for (FLogCategoryBase* Category : FLogCategoryRegistry::Get().GetCategories())
			{
				Category->ResetFromDefault();
			}
		}
	};

	TEST_F(LogCategoryRegistryTest, FindsDefinedCategoriesByNameIgnoringCase)
	{
		EXPECT_EQ(FLogCategoryRegistry::Get().Find(FName(TEXT("LogTemp"))), &LogTemp);
		EXPECT_EQ(FLogCategoryRegistry::Get().Find(FName(TEXT("logcorebregistryprobe"))), &LogCoreBRegistryProbe);
		EXPECT_EQ(FLogCategoryRegistry::Get().Find(FName(TEXT("LogNeverDefined"))), nullptr);
	}

	TEST_F(LogCategoryRegistryTest, ClassScopedCategoriesLogAndAreRegistered)
	{
		FOutputDeviceCapture Capture;
		UE_LOG(FCoreBCategoryOwner::LogCoreBClassScoped, Display, TEXT("below the default"));
		UE_LOG(FCoreBCategoryOwner::LogCoreBClassScoped, Warning, TEXT("kept"));
		// Display is more detailed than the class category's default of Warning, so only the
		// second message is captured.
		EXPECT_EQ(Capture.GetLines().Num(), 1);
		EXPECT_EQ(FLogCategoryRegistry::Get().Find(FName(TEXT("LogCoreBClassScoped"))), &FCoreBCategoryOwner::LogCoreBClassScoped);
	}

	TEST_F(LogCategoryRegistryTest, LogCommandsSetVerbositiesWithinTheCap)
	{
		EXPECT_TRUE(FLogCategoryRegistry::Get().ProcessLogCommands(
		    FString(TEXT("LogCoreBRegistryProbe Verbose, LogCoreBCappedProbe VeryVerbose"))));
		EXPECT_EQ(LogCoreBRegistryProbe.GetVerbosity(), ELogVerbosity::Verbose);
		// VeryVerbose was asked for, but the command goes through the same cap as SetVerbosity,
		// and the call still reports success.
		EXPECT_EQ(LogCoreBCappedProbe.GetVerbosity(), ELogVerbosity::Display);
	}

	TEST_F(LogCategoryRegistryTest, MalformedCommandsAreReportedAndTheRestStillApplies)
	{
		FOutputDeviceCapture Capture;
		const bool bAllApplied = FLogCategoryRegistry::Get().ProcessLogCommands(
		    FString(TEXT("LogNeverDefined Verbose, LogCoreBRegistryProbe Loud, LogCoreBRegistryProbe Error")));
		EXPECT_FALSE(bAllApplied);
		EXPECT_EQ(LogCoreBRegistryProbe.GetVerbosity(), ELogVerbosity::Error);
		// One warning for the unknown category and one for the unknown verbosity "Loud". The valid
		// third command still takes effect, though the overall result is false.
		EXPECT_EQ(Capture.CountLines(FName(TEXT("LogTemp")), ELogVerbosity::Warning), 2);
	}

	TEST_F(LogCategoryRegistryTest, GlobalCommandAppliesToEveryCategory)
	{
		EXPECT_TRUE(FLogCategoryRegistry::Get().ProcessLogCommands(FString(TEXT("global Error"))));
		EXPECT_EQ(LogTemp.GetVerbosity(), ELogVerbosity::Error);
		EXPECT_EQ(LogCoreBRegistryProbe.GetVerbosity(), ELogVerbosity::Error);
	}
}
