/*
 * Runs the game executable on throwaway projects to check how level scripts reach the user
 * settings object. The persistence test starts three processes on one project folder, which is the
 * only state they share: read, set, then read again. The parameterised test gives each bad Object
 * line a fresh project and checks the exit code and the message.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

using GameTest::FRunResult;
using GameTest::FTempProject;
using GameTest::Quote;
using GameTest::RunGame;

namespace
{
	// Names the settings class the engine is to create; the Object lines below ask for the same
	// class.
	const char* const EngineConfig = "[/Script/Engine.Engine]\n"
	                                 "GameUserSettingsClassName=/Script/Kelvoda.KELGameUserSettings\n";

	const char* const ReadLevel = "Level\n"
	                              "Object Settings /Script/Kelvoda.KELGameUserSettings\n"
	                              "At 0 Call Skip = Settings.GetSkipTitleScreen()\n"
	                              "At 0 Call Debug = Settings.GetDebugMode()\n";

	TEST(KelvodaGameUserSettings, ASecondRunReadsTheSwitchTheFirstOneSet)
	{
		FTempProject Project;
		Project.Write("Config/DefaultEngine.ini", EngineConfig);
		Project.Write("Content/Maps/Set.level", "Level\n"
		                                        "Object Settings /Script/Kelvoda.KELGameUserSettings\n"
		                                        "At 1 Call Settings.SetSkipTitleScreen(Value=True)\n");
		Project.Write("Content/Maps/Read.level", ReadLevel);

		// The first read shows False before anything is set, so the later True can only come from
		// the Set run.
		const FRunResult Before = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Read");
		ASSERT_EQ(Before.ExitCode, 0) << Before.Output;
		EXPECT_NE(Before.Output.find("Skip = Settings.GetSkipTitleScreen -> ReturnValue=False"), std::string::npos) << Before.Output;

		const FRunResult First = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Set");
		// ASSERT stops here on a failed run, since the read after it would then prove nothing.
		ASSERT_EQ(First.ExitCode, 0) << First.Output;
		const FRunResult Second = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Read");
		ASSERT_EQ(Second.ExitCode, 0) << Second.Output;
		EXPECT_NE(Second.Output.find("Skip = Settings.GetSkipTitleScreen -> ReturnValue=True"), std::string::npos) << Second.Output;
		// The debug switch was never set, so it must still be False: setting one switch leaves the
		// other alone.
		EXPECT_NE(Second.Output.find("Debug = Settings.GetDebugMode -> ReturnValue=False"), std::string::npos) << Second.Output;
	}

	struct FBadObjectCase
	{
		// Becomes the test's name suffix, so it must be unique and made of letters and digits.
		const char* Name;
		const char* EngineIni;
		const char* Level;
		const char* Expected;
	};

	class KelvodaGameBadObject : public testing::TestWithParam<FBadObjectCase>
	{
	};

	TEST_P(KelvodaGameBadObject, ExitsNonZeroNamingTheLine)
	{
		const FBadObjectCase& Case = GetParam();
		FTempProject Project;
		Project.Write("Config/DefaultEngine.ini", Case.EngineIni);
		Project.Write("Content/Maps/Bad.level", Case.Level);
		const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Bad");
		EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
		EXPECT_NE(Run.Output.find(Case.Expected), std::string::npos) << "expected: " << Case.Expected << "\noutput:\n" << Run.Output;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Cases, KelvodaGameBadObject,
	    testing::Values(
	        FBadObjectCase{"SettingsOfAnotherClass", "", ReadLevel,
	                       "Content/Maps/Bad.level:2: Object 'Settings': the engine's user settings are a GameUserSettings, not "
	                       "a KELGameUserSettings; see GameUserSettingsClassName"},
	        FBadObjectCase{"NeitherWidgetNorSettings", EngineConfig, "Level\nObject Thing /Script/Engine.Actor\n",
	                       "Content/Maps/Bad.level:2: Object 'Thing': a level cannot make objects of class Actor"},
	        FBadObjectCase{"AbstractWidget", EngineConfig, "Level\nObject Panel /Script/UMG.UserWidget\n",
	                       "Content/Maps/Bad.level:2: Object 'Panel': class UserWidget is abstract"},
	        FBadObjectCase{"Twice", EngineConfig,
	                       "Level\nObject A /Script/Kelvoda.KELGameUserSettings\nObject a /Script/Kelvoda.KELGameUserSettings\n",
	                       "Content/Maps/Bad.level:3: Object 'a' is declared twice (first on line 2)"}),
	    [](const testing::TestParamInfo<FBadObjectCase>& Info) { return std::string(Info.param.Name); });
}
