// The build setting the game module's CMake gives; this file plays a primary game module.
#define UE_TARGET_NAME CoreBTestTarget

#include "Modules/ModuleManager.h"

#include "HAL/PlatformMisc.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Both module classes are empty, so what they answer to IsGameModule comes from their base
	// classes. That answer is what the load test below tells them apart by.
	class FCoreBTestGameModule : public FDefaultGameModuleImpl
	{
	};

	class FCoreBTestPluginModule : public FDefaultModuleImpl
	{
	};
}

// The names given here are the ones the tests look up. No test registers a module itself, so these
// two lines must do it before main runs.
IMPLEMENT_PRIMARY_GAME_MODULE(FCoreBTestGameModule, CoreBTestGame, "CoreBTestGame");
IMPLEMENT_MODULE(FCoreBTestPluginModule, CoreBTestPlugin);

namespace
{
	// Comparing raw TCHAR pointers would compare addresses; a std::string compares the text and
	// prints readably when a check fails.
	std::string Utf8(const TCHAR* Text)
	{
		return std::string(TCHAR_TO_UTF8(Text));
	}

	TEST(PrimaryGameModuleTest, DefinesTheGlobalsOfTheGame)
	{
		EXPECT_EQ(Utf8(GInternalProjectName), "CoreBTestGame");
		EXPECT_EQ(Utf8(FApp::GetProjectName()), "CoreBTestGame");
		EXPECT_TRUE(FApp::HasProjectName());
		EXPECT_FALSE(GIsGameAgnosticExe);
		EXPECT_EQ(GForeignEngineDir, nullptr);
		EXPECT_EQ(GNameTableForDebuggerVisualizers, nullptr);
	}

	TEST(PrimaryGameModuleTest, ReportsTheBuildTargetName)
	{
		EXPECT_EQ(Utf8(FPlatformMisc::GetUBTTargetName()), "CoreBTestTarget");
		EXPECT_EQ(Utf8(FApp::GetBuildTargetName()), "CoreBTestTarget");
	}

	TEST(PrimaryGameModuleTest, ModulesAreRegisteredDuringStaticInitialisation)
	{
		const TArray<FName> Names = FModuleManager::Get().GetStaticallyLinkedModuleNames();
		EXPECT_TRUE(Names.Contains(FName(TEXT("CoreBTestGame"))));
		EXPECT_TRUE(Names.Contains(FName(TEXT("CoreBTestPlugin"))));

		FCoreBTestGameModule& Game = FModuleManager::LoadModuleChecked<FCoreBTestGameModule>(FName(TEXT("CoreBTestGame")));
		EXPECT_TRUE(Game.IsGameModule());
		EXPECT_EQ(FModuleManager::GetModulePtr<FCoreBTestGameModule>(FName(TEXT("CoreBTestGame"))), &Game);
		// GetModulePtr finds a module only once it is loaded. The plugin is registered but not
		// loaded yet, so this must stay before the LoadModulePtr call below.
		EXPECT_EQ(FModuleManager::GetModulePtr<FCoreBTestPluginModule>(FName(TEXT("CoreBTestPlugin"))), nullptr);
		FCoreBTestPluginModule* Plugin = FModuleManager::LoadModulePtr<FCoreBTestPluginModule>(FName(TEXT("CoreBTestPlugin")));
		ASSERT_NE(Plugin, nullptr);
		EXPECT_FALSE(Plugin->IsGameModule());
		// The manager is shared by the whole process, so the modules loaded here are shut down
		// before another test can find them.
		FModuleManager::Get().ShutdownAllModules();
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("CoreBTestGame"))));
	}

	TEST(PrimaryGameModuleDeathTest, LoadingAModuleThatIsNotLinkedIsFatalWhenChecked)
	{
		EXPECT_DEATH(FModuleManager::LoadModuleChecked<FCoreBTestPluginModule>(FName(TEXT("NotLinkedAnywhere"))),
		             "Module 'NotLinkedAnywhere' could not be loaded");
	}
}
