/*
 * Checks that the game's two switches are saved by their setters, survive a restart and share the
 * user settings file with the engine's keys. A run consists of a loaded configuration system and
 * an engine published as GEngine, and Restart ends one run and begins another over the same files.
 * The settings are fetched from the current engine, so a pointer to them should not be kept across
 * Restart.
 */
#include "KELGameUserSettings.h"

#include "Engine/Engine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	const char* const UserFile = "Saved/Config/Linux/GameUserSettings.ini";

	// A project whose engine configuration names the game's settings class, and an engine to own them.
	class KELGameUserSettingsTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Temp.WriteBytes("Kelvoda.uproject", "{}");
			Temp.WriteBytes("Config/DefaultEngine.ini", "[/Script/Engine.Engine]\n"
			                                            "GameUserSettingsClassName=/Script/Kelvoda.KELGameUserSettings\n");
			FPaths::SetProjectFilePath(Temp.Path("Kelvoda.uproject"));
			StartRun();
		}

		void TearDown() override
		{
			EndRun();
			FPaths::SetProjectFilePath(FString());
		}

		// What the next start of the game sees: the configuration read again and a new engine.
		void Restart()
		{
			EndRun();
			StartRun();
		}

		// Looked up through GEngine at each call, so it follows the engine that Restart installs.
		// The cast gives null if the engine made settings of another class.
		UKELGameUserSettings* Settings() const { return Cast<UKELGameUserSettings>(GEngine->GetGameUserSettings()); }

		std::string FileText() const { return Temp.ReadBytes(UserFile); }

		FTemporaryDirectory Temp;

	private:
		void StartRun()
		{
			// Must come before the engine's LoadConfig, which takes the settings class name from
			// this configuration.
			FConfigCacheIni::InitializeConfigSystem();
			Engine = NewObject<UEngine>(GetTransientPackage());
			Engine->AddToRoot();
			Engine->LoadConfig();
			GEngine = Engine;
		}

		void EndRun()
		{
			GEngine = nullptr;
			Engine->RemoveFromRoot();
			Engine = nullptr;
			FConfigCacheIni::TearDownConfigSystem();
		}

		UEngine* Engine = nullptr;
	};

	TEST_F(KELGameUserSettingsTest, TheEngineMakesTheConfiguredClassAndBothSwitchesStartFalse)
	{
		ASSERT_NE(Settings(), nullptr);
		EXPECT_EQ(GEngine->GetGameUserSettings(), UGameUserSettings::GetGameUserSettings());
		EXPECT_FALSE(Settings()->GetSkipTitleScreen());
		EXPECT_FALSE(Settings()->GetDebugMode());
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / UserFile));
	}

	TEST_F(KELGameUserSettingsTest, ASetterSavesBothSwitchesBesideTheEngineKeys)
	{
		Settings()->SetDebugMode(true);
		Settings()->SetSkipTitleScreen(true);
		const std::string Text = FileText();
		const size_t Game = Text.find("[/Script/Kelvoda.KELGameUserSettings]\n");
		const size_t Engine = Text.find("[/Script/Engine.GameUserSettings]\n");
		ASSERT_NE(Game, std::string::npos) << Text;
		ASSERT_NE(Engine, std::string::npos) << Text;
		// Each key in its own section: the one that begins before it and after the other one.
		const auto InSection = [&Text](size_t Section, size_t Other, const char* Key)
		{
			// The search runs from Section to the end of the text, so a hit may lie in the other
			// section. With Section at 0 and Other at 200, a key found at 250 is rejected; with
			// Other before Section there is no later header to cross.
			const size_t At = Text.find(Key, Section);
			return At != std::string::npos && (Other < Section || At < Other);
		};
		// The leading newline ties each match to the start of a line, so a longer key that merely
		// ends in this text does not count.
		for (const char* Key : {"\nbSkipTitleScreen=True\n", "\nbDebugMode=True\n"})
		{
			EXPECT_TRUE(InSection(Game, Engine, Key)) << Key << " in\n" << Text;
		}
		for (const char* Key : {"\nResolutionSizeX=1280\n", "\nResolutionSizeY=720\n", "\nFullscreenMode=2\n", "\nFrameRateLimit=0.0\n",
		                        "\nbUseVSync=False\n", "\nVersion=5\n"})
		{
			EXPECT_TRUE(InSection(Engine, Game, Key)) << Key << " in\n" << Text;
		}
	}

	TEST_F(KELGameUserSettingsTest, EverySetterCallSavesEvenWithTheSameValue)
	{
		Settings()->SetDebugMode(true);
		const std::string First = FileText();
		// With the file gone, the text read after the next call can only come from a new save.
		std::filesystem::remove(Temp.GetRoot() / UserFile);
		Settings()->SetDebugMode(true);
		EXPECT_EQ(FileText(), First);
		std::filesystem::remove(Temp.GetRoot() / UserFile);
		Settings()->SetSkipTitleScreen(false);
		EXPECT_NE(FileText().find("bSkipTitleScreen=False\n"), std::string::npos) << FileText();
		EXPECT_NE(FileText().find("bDebugMode=True\n"), std::string::npos) << FileText();
	}

	TEST_F(KELGameUserSettingsTest, TheSwitchesComeBackOnTheNextRun)
	{
		Settings()->SetSkipTitleScreen(true);
		Restart();
		EXPECT_TRUE(Settings()->GetSkipTitleScreen());
		EXPECT_FALSE(Settings()->GetDebugMode());
		// The second round swaps the values, so a false has to replace the stored true and be read
		// back as well.
		Settings()->SetDebugMode(true);
		Settings()->SetSkipTitleScreen(false);
		Restart();
		EXPECT_FALSE(Settings()->GetSkipTitleScreen());
		EXPECT_TRUE(Settings()->GetDebugMode());
	}

	TEST_F(KELGameUserSettingsTest, SettingsOfAnotherVersionKeepTheSwitchesButResetTheEngineKeys)
	{
		// Version=1 differs from the 5 that a save writes, so the width of 640 gives way to the
		// default resolution while the game's section is still read. The Restart is needed because
		// SetUp has already loaded the configuration.
		Temp.WriteBytes(UserFile, "[/Script/Engine.GameUserSettings]\n"
		                          "Version=1\n"
		                          "ResolutionSizeX=640\n"
		                          "\n"
		                          "[/Script/Kelvoda.KELGameUserSettings]\n"
		                          "bSkipTitleScreen=True\n");
		Restart();
		EXPECT_TRUE(Settings()->GetSkipTitleScreen());
		EXPECT_EQ(Settings()->GetScreenResolution(), UGameUserSettings::GetDefaultResolution());
	}
}
