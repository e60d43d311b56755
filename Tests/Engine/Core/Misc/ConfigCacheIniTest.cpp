/*
 * Runs GConfig against a real project folder to cover layered loading, typed reads, edits, saving
 * and log settings. Each test begins with base files under Config and a user file under
 * Saved/Config/Linux, and the project path is set before the config system starts. Tests then
 * change values, flush them and restart the system, which separates what reached the disk from
 * what was just in memory. Paths, config, command line and log verbosity are process-wide, so the
 * fixture restores them afterwards.
 */
#include "Misc/ConfigCacheIni.h"

#include "Internationalization/Text.h"
#include "Logging/LogCategoryRegistry.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <filesystem>

// Both categories start at Log, so a different verbosity in a test must come from config or the
// command line. Their names have to match the keys in the ini text and in -LogCmds.
DEFINE_LOG_CATEGORY_STATIC(LogCoreBConfigured, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreBCommanded, Log, All);

namespace
{
	// Base layer for the Game branch. Each + line adds one element to the array.
	const char* const DefaultGame = "[/Script/EngineSettings.GeneralProjectSettings]\n"
	                                "ProjectVersion=0.4.1\n"
	                                "ProjectName=Kelvoda\n"
	                                "\n"
	                                "[/Script/Engine.AssetManagerSettings]\n"
	                                "+PrimaryAssetTypesToScan=TechTreeUpgrade\n"
	                                "+PrimaryAssetTypesToScan=WorldEvent\n"
	                                "+PrimaryAssetTypesToScan=Map\n";

	// User layer for the same branch. A plain key replaces the base value, a - line removes a
	// matching element, and a + line adds an element unless it is already there. The array
	// therefore becomes TechTreeUpgrade, WorldEvent, Biome: Map is removed and WorldEvent is not
	// doubled.
	const char* const UserGame = "[/Script/EngineSettings.GeneralProjectSettings]\n"
	                             "ProjectVersion=0.5.0-user\n"
	                             "\n"
	                             "[/Script/Engine.AssetManagerSettings]\n"
	                             "-PrimaryAssetTypesToScan=Map\n"
	                             "+PrimaryAssetTypesToScan=WorldEvent\n"
	                             "+PrimaryAssetTypesToScan=Biome\n"
	                             "\n"
	                             "[UserOnly]\n"
	                             "Answer=42\n";

	// There is no user file for this branch at the start, so a test can tell from its existence
	// whether a flush wrote one.
	const char* const DefaultEngine = "[Core.Log]\n"
	                                  "LogCoreBConfigured=Verbose\n"
	                                  "\n"
	                                  "[/Script/Engine.Engine]\n"
	                                  "GameUserSettingsClassName=/Script/Kelvoda.KELGameUserSettings\n"
	                                  "bSmoothFrameRate=true\n"
	                                  "FrameRate=62.5\n"
	                                  "MaxPlayers=4\n"
	                                  "bUseFixedFrameRate=off\n";

	const TCHAR* const Settings = TEXT("/Script/Kelvoda.KELGameUserSettings");

	class ConfigCacheIniTest : public testing::Test
	{
	protected:
		// Order matters: the files and the project path must be in place before
		// InitializeConfigSystem, which reads them and applies the log settings. The Linux folder
		// name ties these tests to a build that uses that platform directory.
		void SetUp() override
		{
			Temp.WriteBytes("Kelvoda.uproject", "{}");
			Temp.WriteBytes("Config/DefaultGame.ini", DefaultGame);
			Temp.WriteBytes("Config/DefaultEngine.ini", DefaultEngine);
			Temp.WriteBytes("Saved/Config/Linux/Game.ini", UserGame);
			FPaths::SetProjectFilePath(Temp.Path("Kelvoda.uproject"));
			FConfigCacheIni::InitializeConfigSystem();
		}

		void TearDown() override
		{
			FConfigCacheIni::TearDownConfigSystem();
			FPaths::SetProjectFilePath(FString());
			FCommandLine::Reset();
			// Verbosity set through Core.Log or -LogCmds lives in the global categories and would
			// otherwise leak into later tests.
			for (FLogCategoryBase* Category : FLogCategoryRegistry::Get().GetCategories())
			{
				Category->ResetFromDefault();
			}
		}

		/** Simulates the next run of the game: everything is read again from disk. */
		void Restart()
		{
			FConfigCacheIni::TearDownConfigSystem();
			FConfigCacheIni::InitializeConfigSystem();
		}

		std::string UserSettingsText() const { return Temp.ReadBytes("Saved/Config/Linux/GameUserSettings.ini"); }

		// gtest builds a new fixture for each test, so files written by one test are not seen by
		// the next.
		FTemporaryDirectory Temp;
	};

	TEST_F(ConfigCacheIniTest, BranchGlobalsNameTheUserLayerFiles)
	{
		// The ini globals hold full paths of the user layer, so passing one to GConfig names the
		// file that a flush writes, while reads still see the merged branch.
		const std::string Saved = ToUtf8(Temp.Path()) + "/Saved/Config/Linux/";
		EXPECT_EQ(ToUtf8(GEngineIni), Saved + "Engine.ini");
		EXPECT_EQ(ToUtf8(GGameIni), Saved + "Game.ini");
		EXPECT_EQ(ToUtf8(GInputIni), Saved + "Input.ini");
		EXPECT_EQ(ToUtf8(GGameUserSettingsIni), Saved + "GameUserSettings.ini");
		// The short branch name and the full user path must lead to the same loaded file; two
		// copies would let edits made under one name go unseen under the other.
		EXPECT_EQ(GConfig->FindConfigFile(FString(TEXT("Game"))), GConfig->FindConfigFile(GGameIni));
	}

	TEST_F(ConfigCacheIniTest, UserLayerOverridesTheBaseLayer)
	{
		FString Version;
		ASSERT_TRUE(GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), Version, GGameIni));
		EXPECT_EQ(ToUtf8(Version), "0.5.0-user");
		// The user file does not set ProjectName, so the base value shows through. The next read
		// covers the reverse, a section that exists only in the user file.
		EXPECT_EQ(ToUtf8(GConfig->GetStr(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), GGameIni)), "Kelvoda");
		int32 Answer = 0;
		EXPECT_TRUE(GConfig->GetInt(TEXT("UserOnly"), TEXT("Answer"), Answer, GGameIni));
		EXPECT_EQ(Answer, 42);
	}

	TEST_F(ConfigCacheIniTest, ArrayLinesOfTheUserLayerEditTheBaseArray)
	{
		TArray<FString> Types;
		// GetArray returns the number of elements, here the merged three: three from the base,
		// less Map, plus Biome.
		EXPECT_EQ(GConfig->GetArray(TEXT("/Script/Engine.AssetManagerSettings"), TEXT("PrimaryAssetTypesToScan"), Types, GGameIni), 3);
		EXPECT_EQ(ToUtf8(Types), (std::vector<std::string>{"TechTreeUpgrade", "WorldEvent", "Biome"}));
	}

	TEST_F(ConfigCacheIniTest, ReadsTypedValues)
	{
		const TCHAR* Section = TEXT("/Script/Engine.Engine");
		// Each output starts at a value other than the expected one, so a read that returns true
		// without writing still fails the test.
		bool bSmooth = false;
		bool bFixed = true;
		int32 Players = 0;
		float FrameRate = 0.0f;
		double FrameRateDouble = 0.0;
		EXPECT_TRUE(GConfig->GetBool(Section, TEXT("bSmoothFrameRate"), bSmooth, GEngineIni));
		EXPECT_TRUE(GConfig->GetBool(Section, TEXT("bUseFixedFrameRate"), bFixed, GEngineIni));
		EXPECT_TRUE(GConfig->GetInt(Section, TEXT("MaxPlayers"), Players, GEngineIni));
		EXPECT_TRUE(GConfig->GetFloat(Section, TEXT("FrameRate"), FrameRate, GEngineIni));
		EXPECT_TRUE(GConfig->GetDouble(Section, TEXT("FrameRate"), FrameRateDouble, GEngineIni));
		EXPECT_TRUE(bSmooth);
		EXPECT_FALSE(bFixed);
		EXPECT_EQ(Players, 4);
		// 62.5 has an exact binary form, so float and double can be compared without a tolerance.
		EXPECT_EQ(FrameRate, 62.5f);
		EXPECT_EQ(FrameRateDouble, 62.5);
		FText ClassName;
		EXPECT_TRUE(GConfig->GetText(Section, TEXT("GameUserSettingsClassName"), ClassName, GEngineIni));
		EXPECT_EQ(ToUtf8(ClassName.ToString()), "/Script/Kelvoda.KELGameUserSettings");
	}

	TEST_F(ConfigCacheIniTest, MissingValuesLeaveTheOutputAlone)
	{
		// A caller can preset its default, ignore a false return and still hold that default. The
		// three failing reads cover a user settings file that does not exist yet, a missing key
		// and a missing section.
		bool bFlag = true;
		int32 Number = 7;
		FString Text(TEXT("keep"));
		EXPECT_FALSE(GConfig->GetBool(Settings, TEXT("bSkipTitleScreen"), bFlag, GGameUserSettingsIni));
		EXPECT_FALSE(GConfig->GetInt(TEXT("/Script/Engine.Engine"), TEXT("Missing"), Number, GEngineIni));
		EXPECT_FALSE(GConfig->GetString(TEXT("NoSuchSection"), TEXT("Key"), Text, GGameIni));
		EXPECT_TRUE(bFlag);
		EXPECT_EQ(Number, 7);
		EXPECT_EQ(ToUtf8(Text), "keep");
		EXPECT_FALSE(GConfig->DoesSectionExist(TEXT("NoSuchSection"), GGameIni));
	}

	TEST_F(ConfigCacheIniTest, FlushWritesOnlyTheUserFileAndKeepsItsOtherSections)
	{
		// The base file is compared byte for byte after the flush, since edits must go to the user
		// layer.
		const std::string BaseBefore = Temp.ReadBytes("Config/DefaultGame.ini");
		GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), TEXT("0.6.0"), GGameIni);
		GConfig->Flush(false, GGameIni);
		EXPECT_EQ(Temp.ReadBytes("Config/DefaultGame.ini"), BaseBefore);
		const std::string User = Temp.ReadBytes("Saved/Config/Linux/Game.ini");
		EXPECT_NE(User.find("ProjectVersion=0.6.0"), std::string::npos) << User;
		EXPECT_NE(User.find("[UserOnly]\nAnswer=42\n"), std::string::npos) << User;
		// The array edits must be saved as edits. If the - line were lost, Map would come back
		// from the base file on the next load.
		EXPECT_NE(User.find("-PrimaryAssetTypesToScan=Map"), std::string::npos) << User;

		// From here on the values come from disk, which shows that the saved text parses back to
		// the same merged result.
		Restart();
		EXPECT_EQ(ToUtf8(GConfig->GetStr(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), GGameIni)),
		          "0.6.0");
		TArray<FString> Types;
		GConfig->GetArray(TEXT("/Script/Engine.AssetManagerSettings"), TEXT("PrimaryAssetTypesToScan"), Types, GGameIni);
		EXPECT_EQ(ToUtf8(Types), (std::vector<std::string>{"TechTreeUpgrade", "WorldEvent", "Biome"}));
	}

	TEST_F(ConfigCacheIniTest, UserSettingsPersistAcrossRuns)
	{
		// Nothing has been set yet, so the file must not exist; the flush below is what creates
		// it.
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / "Saved/Config/Linux/GameUserSettings.ini"));
		GConfig->SetBool(Settings, TEXT("bSkipTitleScreen"), false, GGameUserSettingsIni);
		GConfig->SetBool(Settings, TEXT("bDebugMode"), true, GGameUserSettingsIni);
		GConfig->SetFloat(TEXT("Numbers"), TEXT("Tenth"), 0.1f, GGameUserSettingsIni);
		GConfig->SetDouble(TEXT("Numbers"), TEXT("Third"), 1.0 / 3.0, GGameUserSettingsIni);
		GConfig->SetInt(TEXT("Numbers"), TEXT("Negative"), -12, GGameUserSettingsIni);
		GConfig->Flush(false, GGameUserSettingsIni);
		// rfind with position 0 matches only at the start of the text, so this is a prefix test.
		// It fixes the key order to the order of the calls and the spelling to True and False.
		EXPECT_EQ(UserSettingsText().rfind("[/Script/Kelvoda.KELGameUserSettings]\n"
		                                   "bSkipTitleScreen=False\n"
		                                   "bDebugMode=True\n",
		                                   0),
		          0u)
		    << UserSettingsText();

		Restart();
		// The starting values are again the opposite of the saved ones, so they cannot pass for
		// values read from the file.
		bool bSkip = true;
		bool bDebug = false;
		float Tenth = 0.0f;
		double Third = 0.0;
		int32 Negative = 0;
		EXPECT_TRUE(GConfig->GetBool(Settings, TEXT("bSkipTitleScreen"), bSkip, GGameUserSettingsIni));
		EXPECT_TRUE(GConfig->GetBool(Settings, TEXT("bDebugMode"), bDebug, GGameUserSettingsIni));
		EXPECT_TRUE(GConfig->GetFloat(TEXT("Numbers"), TEXT("Tenth"), Tenth, GGameUserSettingsIni));
		EXPECT_TRUE(GConfig->GetDouble(TEXT("Numbers"), TEXT("Third"), Third, GGameUserSettingsIni));
		EXPECT_TRUE(GConfig->GetInt(TEXT("Numbers"), TEXT("Negative"), Negative, GGameUserSettingsIni));
		EXPECT_FALSE(bSkip);
		EXPECT_TRUE(bDebug);
		// Exact equality requires numbers to be saved with enough digits to read back to the same
		// bits; a third cut to six decimals would fail here.
		EXPECT_EQ(Tenth, 0.1f);
		EXPECT_EQ(Third, 1.0 / 3.0);
		EXPECT_EQ(Negative, -12);
	}

	TEST_F(ConfigCacheIniTest, ArraysRoundTripWithDuplicatesAndOrder)
	{
		// The repeated b is the point: plain + lines skip a value that is already present, so
		// saving the array that way would give b, a. The three base elements must disappear as
		// well.
		const TArray<FString> Values = {FString(TEXT("b")), FString(TEXT("a")), FString(TEXT("b"))};
		GConfig->SetArray(TEXT("/Script/Engine.AssetManagerSettings"), TEXT("PrimaryAssetTypesToScan"), Values, GGameIni);
		GConfig->Flush(false, GGameIni);
		Restart();
		TArray<FString> Back;
		GConfig->GetArray(TEXT("/Script/Engine.AssetManagerSettings"), TEXT("PrimaryAssetTypesToScan"), Back, GGameIni);
		EXPECT_EQ(ToUtf8(Back), (std::vector<std::string>{"b", "a", "b"}));
	}

	TEST_F(ConfigCacheIniTest, SettingTheEffectiveValueAgainWritesNothing)
	{
		// MaxPlayers is already 4 through the base file, so there is no difference to store.
		// Writing it anyway would pin the value in the user layer and hide later changes of the
		// base.
		GConfig->SetString(TEXT("/Script/Engine.Engine"), TEXT("MaxPlayers"), TEXT("4"), GEngineIni);
		GConfig->Flush(false);
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / "Saved/Config/Linux/Engine.ini"));
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / "Saved/Config/Linux/GameUserSettings.ini"));
	}

	TEST_F(ConfigCacheIniTest, RemovingABaseKeyHidesItInLaterRuns)
	{
		EXPECT_TRUE(GConfig->RemoveKey(TEXT("/Script/Engine.Engine"), TEXT("MaxPlayers"), GEngineIni));
		// The key is already gone from the merged view, so a second removal reports false.
		EXPECT_FALSE(GConfig->RemoveKey(TEXT("/Script/Engine.Engine"), TEXT("MaxPlayers"), GEngineIni));
		GConfig->Flush(true);
		// The base file still contains MaxPlayers=4, so the removal has to be recorded in the user
		// layer to survive this reload.
		Restart();
		int32 Players = -1;
		EXPECT_FALSE(GConfig->GetInt(TEXT("/Script/Engine.Engine"), TEXT("MaxPlayers"), Players, GEngineIni));
		// Removing one key must not take the section with it, as its other keys remain.
		EXPECT_TRUE(GConfig->DoesSectionExist(TEXT("/Script/Engine.Engine"), GEngineIni));
	}

	TEST_F(ConfigCacheIniTest, SectionsListTheirKeyValueLines)
	{
		TArray<FString> Lines;
		ASSERT_TRUE(GConfig->GetSection(TEXT("Core.Log"), Lines, GEngineIni));
		// Each entry is one string of the form Key=Value, not a separate key and value.
		EXPECT_EQ(ToUtf8(Lines), std::vector<std::string>{"LogCoreBConfigured=Verbose"});
		TArray<FString> Names;
		ASSERT_TRUE(GConfig->GetSectionNames(GGameIni, Names));
		// Sections keep the order of the base file, and those found just in the user file follow.
		EXPECT_EQ(ToUtf8(Names), (std::vector<std::string>{"/Script/EngineSettings.GeneralProjectSettings",
		                                                   "/Script/Engine.AssetManagerSettings", "UserOnly"}));
	}

	TEST_F(ConfigCacheIniTest, LogSettingsComeFromConfigThenTheCommandLine)
	{
		// SetUp has already applied the Core.Log section, which raised this category from Log to
		// Verbose.
		EXPECT_EQ(LogCoreBConfigured.GetVerbosity(), ELogVerbosity::Verbose);
		FCommandLine::Set(TEXT("-LogCmds=\"LogCoreBConfigured Error, LogCoreBCommanded Warning\" -NoSound"));
		// Initializing again applies the new command line. It comes after the config values, so
		// Error replaces Verbose, and it also reaches the category that has no config entry.
		FConfigCacheIni::InitializeConfigSystem();
		EXPECT_EQ(LogCoreBConfigured.GetVerbosity(), ELogVerbosity::Error);
		EXPECT_EQ(LogCoreBCommanded.GetVerbosity(), ELogVerbosity::Warning);
	}

	TEST_F(ConfigCacheIniTest, IniFilesOutsideTheBranchesLoadOnFirstUse)
	{
		// The file is written after the config system started, so it can only be loaded by the
		// read below, which names it by full path.
		Temp.WriteBytes("Extra/Custom.ini", "[S]\nKey=Value\n");
		EXPECT_EQ(ToUtf8(GConfig->GetStr(TEXT("S"), TEXT("Key"), Temp.Path("Extra/Custom.ini"))), "Value");
		GConfig->SetString(TEXT("S"), TEXT("Key"), TEXT("Changed"), Temp.Path("Extra/Custom.ini"));
		GConfig->Flush(true, Temp.Path("Extra/Custom.ini"));
		// Such a file has no base layer beneath it, so the changed value replaces the old line and
		// the file keeps its plain form.
		EXPECT_EQ(Temp.ReadBytes("Extra/Custom.ini"), "[S]\nKey=Changed\n");
	}

	// Saving merges with what is on disk at that moment. Sections unknown to this process are
	// kept, while for a key that both sides hold, the value in memory wins.
	TEST_F(ConfigCacheIniTest, FlushKeepsSectionsAnotherProgramSavedMeanwhile)
	{
		GConfig->SetBool(Settings, TEXT("bDebugMode"), true, GGameUserSettingsIni);
		GConfig->Flush(false, GGameUserSettingsIni);
		// Another program rewrites the file after this one read it, adding a section and changing ours.
		Temp.WriteBytes("Saved/Config/Linux/GameUserSettings.ini", "[/Script/Kelvoda.KELGameUserSettings]\n"
		                                                           "bDebugMode=False\n"
		                                                           "\n"
		                                                           "[ScalabilityGroups]\n"
		                                                           "sg.ShadowQuality=2\n");
		// Only bSkipTitleScreen changes here, yet the expected text also has bDebugMode back at
		// True: the earlier value in memory overrides the False written from outside.
		GConfig->SetBool(Settings, TEXT("bSkipTitleScreen"), true, GGameUserSettingsIni);
		GConfig->Flush(false, GGameUserSettingsIni);
		EXPECT_EQ(UserSettingsText(), "[/Script/Kelvoda.KELGameUserSettings]\n"
		                              "bDebugMode=True\n"
		                              "bSkipTitleScreen=True\n"
		                              "\n"
		                              "[ScalabilityGroups]\n"
		                              "sg.ShadowQuality=2\n");
		// The section picked up from disk must also be readable straight after the flush, without
		// a restart.
		EXPECT_EQ(ToUtf8(GConfig->GetStr(TEXT("ScalabilityGroups"), TEXT("sg.ShadowQuality"), GGameUserSettingsIni)), "2");
	}
}
