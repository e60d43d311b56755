/*
 * Checks how plug-ins are found, enabled, mounted and loaded, using project folders written for
 * the occasion. A test first writes the files it needs, then calls Configure, which answers with a
 * bool and a text of messages, and only then questions the plug-in manager, module manager and
 * mount points. Those are reached through a static Get and outlive a single test, so the first
 * fixture unloads its module afterwards. The closing table feeds in bad descriptors and compares
 * the whole message.
 */
#include "Interfaces/IPluginManager.h"

#include "Content/ContentMountPoints.h"
#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ThrowAwayModule.h"
#include "ThrowAwayProject.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// No field here gives the plug-in's own name, and none is needed: the "{}" descriptors further
	// down are still known as Outer and Good, after their files. "ThrowAway" below names the
	// module, which must match the one FThrowAwayModule implements.
	const char* const ThrowAwayDescriptor = R"({
	"FileVersion": 3,
	"FriendlyName": "Throw-away",
	"CanContainContent": true,
	"Modules": [ { "Name": "ThrowAway", "Type": "Runtime", "LoadingPhase": "Default" } ]
})";

	class PluginManager : public FThrowAwayProject
	{
	protected:
		// The plug-ins of the throw-away project, without the engine's own.
		TArray<TSharedRef<IPlugin>> ProjectPlugins(const TArray<TSharedRef<IPlugin>>& Plugins) const
		{
			TArray<TSharedRef<IPlugin>> Result;
			for (const TSharedRef<IPlugin>& Plugin : Plugins)
			{
				// Tells the two sources apart by path: a descriptor inside the temporary project
				// folder is the project's. Counting without this filter would include engine
				// plug-ins such as GameplayTags.
				if (Plugin->GetDescriptorFileName().StartsWith(Folder.Path()))
				{
					Result.Add(Plugin);
				}
			}
			return Result;
		}

		// Unloads the module before the base class takes the project down. Left loaded, it would
		// carry over into later tests, and those expecting IsModuleLoaded to be false could fail
		// depending on their order. The call is made even after tests that never loaded it.
		void TearDown() override
		{
			FModuleManager::Get().UnloadModule(TEXT("ThrowAway"));
			FThrowAwayProject::TearDown();
		}
	};
}

// Dropped into a nested folder under Plugins/, with content and one module, and named nowhere else.
TEST_F(PluginManager, FindsMountsAndLoadsAThrowAwayPlugin)
{
	Write("Plugins/Extras/ThrowAway/ThrowAway.uplugin", ThrowAwayDescriptor);
	// Its place under Content/ gives the asset path: Content/Marker.asset becomes
	// /ThrowAway/Marker.
	Write("Plugins/Extras/ThrowAway/Content/Marker.asset", "Asset /Script/CoreUObject.Object\n");
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;

	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("ThrowAway"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_EQ(Plugin->GetName(), FString(TEXT("ThrowAway")));
	EXPECT_EQ(Plugin->GetBaseDir(), Folder.Path("Plugins/Extras/ThrowAway"));
	EXPECT_EQ(Plugin->GetContentDir(), Folder.Path("Plugins/Extras/ThrowAway/Content"));
	// The mount point carries the plug-in's name alone; the enclosing Extras folder leaves no
	// trace in it.
	EXPECT_EQ(Plugin->GetMountedAssetPath(), FString(TEXT("/ThrowAway/")));
	// Enabled although neither the descriptor nor a project file says so: that is the default for
	// a project's plug-in.
	EXPECT_TRUE(Plugin->IsEnabled());
	EXPECT_EQ(Plugin->GetType(), EPluginType::Project);
	EXPECT_EQ(Plugin->GetDescriptor().FriendlyName, FString(TEXT("Throw-away")));
	// Fatal, because the lines below index the first module.
	ASSERT_EQ(Plugin->GetDescriptor().Modules.Num(), 1);
	EXPECT_EQ(Plugin->GetDescriptor().Modules[0].Name, FName(TEXT("ThrowAway")));
	EXPECT_EQ(Plugin->GetDescriptor().Modules[0].Type, EHostType::Runtime);

	// Loading by path works only if Configure has already mounted the content folder.
	EXPECT_NE(LoadObject<UObject>(nullptr, TEXT("/ThrowAway/Marker.Marker")), nullptr);

	// The count is static and keeps growing across tests in one process, so only the difference is
	// checked.
	const int32 StartedBefore = FThrowAwayModule::StartupCount;
	// A phase in which no module is due still succeeds; it just loads nothing.
	EXPECT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::PostDefault));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("ThrowAway"))) << "its phase is Default";
	EXPECT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Default));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("ThrowAway")));
	EXPECT_EQ(FThrowAwayModule::StartupCount, StartedBefore + 1);
}

// The second lookup spells the name in lower case and must find the same plug-in.
TEST_F(PluginManager, AnUnknownNameIsNull)
{
	Write("Plugins/ThrowAway/ThrowAway.uplugin", ThrowAwayDescriptor);
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	EXPECT_FALSE(IPluginManager::Get().FindPlugin(TEXT("NoSuchPlugin")).IsValid());
	EXPECT_TRUE(IPluginManager::Get().FindPlugin(TEXT("throwaway")).IsValid()) << "names ignore case, as the engine's do";
}

// Disabling leaves the plug-in discoverable but keeps its content unmounted and its module
// unloaded. The entry for Gone shows that naming a missing plug-in isn't fatal.
TEST_F(PluginManager, TheProjectMayDisableAPlugin)
{
	Write("Project.uproject", R"({ "Plugins": [ { "Name": "ThrowAway", "Enabled": false }, { "Name": "Gone", "Enabled": true } ] })");
	Write("Plugins/ThrowAway/ThrowAway.uplugin", ThrowAwayDescriptor);
	Write("Plugins/ThrowAway/Content/Marker.asset", "Asset /Script/CoreUObject.Object\n");
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	// Configure returned true and still filled Errors, so a non-empty text alone doesn't mean
	// failure.
	EXPECT_EQ(Errors, "Project.uproject enables the plug-in Gone, which is not under Plugins/; it is left out (add the plug-in's "
	                  "folder there, or remove it from the project's \"Plugins\")\n");

	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("ThrowAway"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_FALSE(Plugin->IsEnabled());
	EXPECT_TRUE(ProjectPlugins(IPluginManager::Get().GetEnabledPlugins()).IsEmpty());
	EXPECT_FALSE(FContentMountPoints::Get().IsMounted(TEXT("/ThrowAway/")));
	// Skipping a disabled plug-in's modules counts as success, not as a failed load.
	EXPECT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Default));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("ThrowAway")));
}

// The search stops at a folder that holds a .uplugin, so Inner, lying below Outer, is never found.
TEST_F(PluginManager, APluginFolderIsNotSearchedForMorePlugins)
{
	// An empty object is a valid descriptor; every field is optional.
	Write("Plugins/Outer/Outer.uplugin", "{}");
	Write("Plugins/Outer/Inner/Inner.uplugin", "{}");
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	EXPECT_TRUE(IPluginManager::Get().FindPlugin(TEXT("Outer")).IsValid());
	EXPECT_FALSE(IPluginManager::Get().FindPlugin(TEXT("Inner")).IsValid());
	EXPECT_EQ(ProjectPlugins(IPluginManager::Get().GetDiscoveredPlugins()).Num(), 1);
}

// The engine's own plug-ins are found under Engine/Plugins beside any project's.
TEST_F(PluginManager, FindsAnEnginePluginEnabledByItsDescriptor)
{
	// Nothing is written beforehand: the plug-in comes from the engine's folder, not from the
	// project.
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("GameplayTags"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_EQ(Plugin->GetType(), EPluginType::Engine);
	EXPECT_EQ(Plugin->GetDescriptorFileName(), FPaths::EnginePluginsDir() + TEXT("GameplayTags/GameplayTags.uplugin"));
	EXPECT_EQ(Plugin->GetDescriptor().EnabledByDefault, EPluginEnabledByDefault::Enabled);
	EXPECT_TRUE(Plugin->IsEnabled());
	EXPECT_FALSE(FContentMountPoints::Get().IsMounted(TEXT("/GameplayTags/"))) << "it holds no content";
}

// The project's entry wins over the descriptor, which enables this plug-in by default as the test
// above shows.
TEST_F(PluginManager, TheProjectMayDisableAnEnginePlugin)
{
	Write("Project.uproject", R"({ "Plugins": [ { "Name": "GameplayTags", "Enabled": false } ] })");
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("GameplayTags"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_EQ(Plugin->GetType(), EPluginType::Engine);
	EXPECT_FALSE(Plugin->IsEnabled());
}

// The entry gives neither Type nor LoadingPhase, yet the module is due in the Default phase.
// Configure accepts the descriptor; a module that isn't linked is noticed only when it is to be
// loaded.
TEST_F(PluginManager, AModuleThatIsNotLinkedIsRefused)
{
	Write("Plugins/Lamp/Lamp.uplugin", R"({ "Modules": [ { "Name": "LampRuntime" } ] })");
	std::string Errors;
	ASSERT_TRUE(Configure(Errors)) << Errors;
	// Has to exist before the load call, or the message would already have gone by.
	FOutputDeviceCapture Capture;
	EXPECT_FALSE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Default));
	EXPECT_TRUE(
	    Capture.ContainsMessage(TEXT("Plugins/Lamp/Lamp.uplugin: module LampRuntime of plug-in Lamp is not linked into this program; "
	                                 "build the game again so that it links the module from Plugins/Lamp/Source/LampRuntime")));
}

struct FBadPluginCase
{
	// Becomes the test's name, so it must be unique and made of letters, digits or underscores.
	const char* Name;
	const char* File;
	const char* Text;
	// Without the final line break, which the test adds.
	const char* Error;
};

// Uses WithParamInterface because FThrowAwayProject already brings in testing::Test; TestWithParam
// would add it a second time. No module is unloaded here, since the tests stop at Configure.
class PluginManagerRefuses : public FThrowAwayProject, public testing::WithParamInterface<FBadPluginCase>
{
};

TEST_P(PluginManagerRefuses, ABadDescriptorNamingTheFileAndWhatToDo)
{
	// A valid neighbour for every case: one bad file must fail Configure even beside a good one.
	// SameNameTwice also needs it as the first holder of the name Good.
	Write("Plugins/Good/Good.uplugin", "{}");
	Write(GetParam().File, GetParam().Text);
	std::string Errors;
	EXPECT_FALSE(Configure(Errors));
	// Compares the whole text, so a second message for the same mistake would fail too.
	EXPECT_EQ(Errors, std::string(GetParam().Error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginManagerRefuses,
    testing::Values(
        FBadPluginCase{"Truncated", "Plugins/Bad/Bad.uplugin", "{\n\t\"FileVersion\": 3,\n\t\"Modules\": [\n",
                       "Plugins/Bad/Bad.uplugin:4: Invalid JSON at line 4, character 1: syntax error while parsing value - unexpected "
                       "end of input; expected '[', '{', or a literal; fix the descriptor's JSON"},
        FBadPluginCase{"NotAnObject", "Plugins/Bad/Bad.uplugin", "[]",
                       "Plugins/Bad/Bad.uplugin: The top-level value is of type 'Array', where 'Object' was expected; fix the "
                       "descriptor's JSON"},
        FBadPluginCase{"ModulesNotAnArray", "Plugins/Bad/Bad.uplugin", R"({ "Modules": "Bad" })",
                       "Plugins/Bad/Bad.uplugin: \"Modules\" is not an array; write it as [ { \"Name\": \"Module\", \"Type\": "
                       "\"Runtime\" } ]"},
        FBadPluginCase{"ModuleNotAnObject", "Plugins/Bad/Bad.uplugin", R"({ "Modules": [ "Bad" ] })",
                       "Plugins/Bad/Bad.uplugin: an entry of \"Modules\" is not an object; write it as { \"Name\": \"Module\", \"Type\": "
                       "\"Runtime\" }"},
        FBadPluginCase{"ModuleWithoutName", "Plugins/Bad/Bad.uplugin", R"({ "Modules": [ { "Type": "Runtime" } ] })",
                       "Plugins/Bad/Bad.uplugin: a module has no \"Name\"; write each module as { \"Name\": \"Module\", \"Type\": "
                       "\"Runtime\" }"},
        FBadPluginCase{"UnknownHostType", "Plugins/Bad/Bad.uplugin", R"({ "Modules": [ { "Name": "Bad", "Type": "Everywhere" } ] })",
                       "Plugins/Bad/Bad.uplugin: module 'Bad': unknown \"Type\" 'Everywhere'; use Runtime or another of the engine's "
                       "host types"},
        FBadPluginCase{"UnknownLoadingPhase", "Plugins/Bad/Bad.uplugin",
                       R"({ "Modules": [ { "Name": "Bad", "LoadingPhase": "Whenever" } ] })",
                       "Plugins/Bad/Bad.uplugin: module 'Bad': unknown \"LoadingPhase\" 'Whenever'; use Default or another of the "
                       "engine's loading phases"},
        FBadPluginCase{"SameNameTwice", "Plugins/Nested/Good/Good.uplugin", "{}",
                       "Plugins/Nested/Good/Good.uplugin: a plug-in named Good is also at Plugins/Good/Good.uplugin; rename or remove "
                       "one of them"},
        FBadPluginCase{"BadProject", "Project.uproject", R"({ "Plugins": [ { "Enabled": true } ] })",
                       "Project.uproject: a plug-in has no \"Name\"; write each plug-in as { \"Name\": \"Plugin\", \"Enabled\": true }"}),
    [](const testing::TestParamInfo<FBadPluginCase>& Info) { return std::string(Info.param.Name); });
