/*
 * Tests how the asset manager finds, names and loads primary assets, using real files in a
 * temporary project. A test writes .asset files, and often settings in DefaultGame.ini, then
 * starts the initial loading or a scan and asks the manager what it filed. An id has the form
 * Type:Name, where the name comes from the asset and not from its folder. Filing and loading are
 * separate steps: a scan makes an asset known, but its object exists only after a load. The last
 * tests check that settings the manager cannot follow stop the initial loading with an exact
 * message.
 */
#include "Engine/AssetManager.h"

#include "AssetRegistry/IAssetRegistry.h"
#include "Engine/AssetManagerSettings.h"
#include "Engine/Texture2D.h"
#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "TestProject.h"
#include "TestRecipeAsset.h"
#include "TestSpecialRecipeAsset.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// Each is a complete .asset file: a header that names the class and no properties, so the
	// defaults apply.
	const char* const RecipeClass = "Asset /Script/EngineTestTypes.TestRecipeAsset\n";
	const char* const SpecialRecipeClass = "Asset /Script/EngineTestTypes.TestSpecialRecipeAsset\n";

	// A throw-away project whose assets the manager files. Loaded assets stay for the whole run, so
	// each test names its own.
	class AssetManager : public testing::Test
	{
	protected:
		void SetUp() override { Project.emplace(); }

		// The manager is shut down first, while the project it filed assets from still exists. The
		// next test then starts with a new manager and a new project.
		void TearDown() override
		{
			UAssetManager::Shutdown();
			Project.reset();
		}

		// Call it before StartInitialLoading, which reads these settings. The section header is
		// added here, so Settings holds only the lines below it.
		void Configure(const std::string& Settings)
		{
			Project->Write("Config/DefaultGame.ini", "[/Script/Engine.AssetManagerSettings]\n" + Settings);
			Project->LoadConfig();
		}

		// Returns the ids as Type:Name text in the manager's own order, without sorting, so that
		// the tests can check the order too. A type with no assets gives an empty list.
		static TArray<FString> Ids(const TCHAR* Type)
		{
			TArray<FPrimaryAssetId> List;
			UAssetManager::Get().GetPrimaryAssetIdList(FPrimaryAssetType(Type), List);
			TArray<FString> Names;
			for (const FPrimaryAssetId& Id : List)
			{
				Names.Add(Id.ToString());
			}
			return Names;
		}

		// Optional, so that SetUp and TearDown decide when the project is created and removed.
		std::optional<FTestProject> Project;
	};

	// The leading '+' adds an element to an array setting. The text ends with a newline, so tests
	// can append further settings to it directly.
	const std::string RecipeType = "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Recipe\",AssetBaseClass=/Script/EngineTestTypes."
	                               "TestRecipeAsset,bHasBlueprintClasses=False,Directories=((Path=\"/Game/Recipes\")))\n";
}

// Five files are written and three are filed: Cake counts although it is in a subfolder and has
// the special recipe class, while Apple is a texture and Soup lies in another folder. Only Bread
// and Pie are named as startup assets, so Cake stays unloaded until the test asks for it.
TEST_F(AssetManager, FilesTheConfiguredTypeAndLoadsOnlyTheStartupAssets)
{
	Project->Write("Content/Recipes/Bread.asset", RecipeClass);
	Project->Write("Content/Recipes/Cakes/Cake.asset", SpecialRecipeClass);
	Project->Write("Content/Recipes/Apple.asset", "Asset /Script/Engine.Texture2D\n");
	Project->Write("Content/Recipes/Pie.asset", RecipeClass);
	Project->Write("Content/Other/Soup.asset", RecipeClass);
	Configure(RecipeType + "+PrimaryAssetsToLoadAtStartup=Recipe:Bread\n+PrimaryAssetsToLoadAtStartup=Recipe:Pie\n");
	FString Problem;
	ASSERT_TRUE(UAssetManager::Get().StartInitialLoading(Problem)) << TCHAR_TO_UTF8(*Problem);

	EXPECT_EQ(Ids(TEXT("Recipe")), (TArray<FString>{TEXT("Recipe:Bread"), TEXT("Recipe:Cake"), TEXT("Recipe:Pie")}))
	    << "in object-path order, other classes and folders left out";
	UAssetManager& Manager = UAssetManager::Get();
	UObject* Bread = Manager.GetPrimaryAssetObject(FPrimaryAssetId(TEXT("Recipe"), TEXT("Bread")));
	ASSERT_NE(Bread, nullptr);
	EXPECT_EQ(Bread->GetPathName(), FString(TEXT("/Game/Recipes/Bread.Bread")));
	const FPrimaryAssetId Cake(TEXT("Recipe"), TEXT("Cake"));
	EXPECT_EQ(Manager.GetPrimaryAssetObject(Cake), nullptr) << "not loaded, and the look-up does not load it";
	// Asked again, because a load started by the first look-up would show up here.
	EXPECT_EQ(Manager.GetPrimaryAssetObject(Cake), nullptr);
	EXPECT_EQ(Manager.GetPrimaryAssetPath(Cake), FString(TEXT("/Game/Recipes/Cakes/Cake.Cake")));

	TArray<FPrimaryAssetId> Unloaded;
	Manager.GetPrimaryAssetIdList(TEXT("Recipe"), Unloaded, EAssetManagerFilter::UnloadedOnly);
	ASSERT_EQ(Unloaded.Num(), 1);
	EXPECT_EQ(Unloaded[0], Cake);

	// The handle is already complete when the call returns, so the asset can be used at once.
	// After this the look-up by id finds the same object.
	const TSharedPtr<FStreamableHandle> Handle = Manager.LoadPrimaryAsset(Cake);
	ASSERT_TRUE(Handle.IsValid());
	EXPECT_TRUE(Handle->HasLoadCompleted());
	EXPECT_NE(Cast<UTestSpecialRecipeAsset>(Handle->GetLoadedAsset()), nullptr);
	EXPECT_EQ(Manager.GetPrimaryAssetObject<UTestRecipeAsset>(Cake), Handle->GetLoadedAsset());
	EXPECT_FALSE(Manager.LoadPrimaryAsset(FPrimaryAssetId(TEXT("Recipe"), TEXT("Soup"))).IsValid()) << "not in the type's folders";
}

TEST_F(AssetManager, AScanFilesWhatIsNewInTheTypesFolders)
{
	UAssetManager& Manager = UAssetManager::Get();
	// Sets up the type by code instead of by settings. The folder has no assets yet, so the count
	// is 0 and the list stays empty, but the type and its folder are remembered: the later scan
	// files Stew under Recipe without naming the type again.
	EXPECT_EQ(Manager.ScanPathsForPrimaryAssets(TEXT("Recipe"), {TEXT("/Game/Late")}, UTestRecipeAsset::StaticClass(), false), 0);
	TArray<FPrimaryAssetId> Before;
	EXPECT_FALSE(Manager.GetPrimaryAssetIdList(TEXT("Recipe"), Before));

	Project->Write("Content/Late/Stew.asset", RecipeClass);
	Project->Write("Content/Late/Notes.asset", "Asset /Script/Engine.Texture2D\n");
	// Counts Stew and Notes, though only Stew becomes a Recipe; Notes is a texture and is known to
	// the registry alone.
	EXPECT_EQ(Manager.ScanPathsSynchronous({TEXT("/Game/Late")}), 2) << "the registry counts every asset it finds";
	EXPECT_EQ(Ids(TEXT("Recipe")), TArray<FString>{TEXT("Recipe:Stew")});
	EXPECT_EQ(Manager.ScanPathsSynchronous({TEXT("/Game/Late")}), 2);
	EXPECT_EQ(Ids(TEXT("Recipe")), TArray<FString>{TEXT("Recipe:Stew")}) << "a second scan files nothing twice";
	EXPECT_EQ(Manager.GetPrimaryAssetObject(FPrimaryAssetId(TEXT("Recipe"), TEXT("Stew"))), nullptr) << "a scan loads nothing";

	// The registry can give the class of an asset without loading it.
	const FAssetData Notes = IAssetRegistry::Get().GetAssetByObjectPath(TEXT("/Game/Late/Notes.Notes"));
	EXPECT_EQ(Notes.AssetClassPath, FString(TEXT("/Script/Engine.Texture2D")));
	EXPECT_FALSE(Notes.IsAssetLoaded());
}

// A scan reads only mounted folders, and never above them.
TEST_F(AssetManager, AScanOfAFolderOutsideTheContentFindsNothing)
{
	// This file sits beside the Content folder, where /Game/.. would lead if the path were simply
	// joined to it.
	Project->Write("Secret.asset", RecipeClass);
	Project->Write("Content/Recipes/Scone.asset", RecipeClass);
	// Made before the scan, so that it records the messages the scan logs.
	FOutputDeviceCapture Capture;
	// The first two paths climb out of the content, one directly and one through a subfolder; the
	// third starts at a root that is not mounted.
	EXPECT_EQ(IAssetRegistry::Get().ScanPathsSynchronous({TEXT("/Game/.."), TEXT("/Game/Recipes/../.."), TEXT("/Nowhere/Recipes")}), 0);
	EXPECT_FALSE(IAssetRegistry::Get().GetAssetByObjectPath(TEXT("/Game/../Secret.Secret")).IsValid());
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Asset registry: '/Game/..' is not a content folder such as /Game/Folder")));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Asset registry: '/Nowhere/Recipes': no content is mounted at /Nowhere/")));
	EXPECT_EQ(IAssetRegistry::Get().ScanPathsSynchronous({TEXT("/Game/Recipes/")}), 1) << "a trailing '/' is the same folder";
}

// The folder is not part of an id, so both files would be Recipe:Tart. The one in folder A keeps
// the id, and the other is reported but does not make the loading fail.
TEST_F(AssetManager, OneNameInTwoFoldersIsOneIdKeptByTheFirst)
{
	Project->Write("Content/Recipes/A/Tart.asset", RecipeClass);
	Project->Write("Content/Recipes/B/Tart.asset", RecipeClass);
	FOutputDeviceCapture Capture;
	Configure(RecipeType);
	FString Problem;
	ASSERT_TRUE(UAssetManager::Get().StartInitialLoading(Problem)) << TCHAR_TO_UTF8(*Problem);
	EXPECT_EQ(Ids(TEXT("Recipe")), TArray<FString>{TEXT("Recipe:Tart")});
	EXPECT_EQ(UAssetManager::Get().GetPrimaryAssetPath(FPrimaryAssetId(TEXT("Recipe"), TEXT("Tart"))),
	          FString(TEXT("/Game/Recipes/A/Tart.Tart")));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Asset manager: /Game/Recipes/A/Tart.Tart and /Game/Recipes/B/Tart.Tart are both "
	                                         "Recipe:Tart; /Game/Recipes/A/Tart.Tart keeps the id (rename one of them)")));
}

// The object is a special recipe, yet its id has the type TestRecipeAsset. The second half reads
// ids from text: without a ':' there is no type, and the id is invalid.
TEST_F(AssetManager, APrimaryDataAssetIsFiledUnderItsNativeClassByDefault)
{
	UTestSpecialRecipeAsset* Asset = NewObject<UTestSpecialRecipeAsset>(GetTransientPackage(), TEXT("Crumble"));
	EXPECT_EQ(Asset->GetPrimaryAssetId(), FPrimaryAssetId(TEXT("TestRecipeAsset"), TEXT("Crumble")));
	EXPECT_EQ(FPrimaryAssetId::FromString(TEXT("Recipe:Crumble")), FPrimaryAssetId(TEXT("Recipe"), TEXT("Crumble")));
	EXPECT_FALSE(FPrimaryAssetId::FromString(TEXT("Crumble")).IsValid());
}

// Settings is a std::string because some cases build it from RecipeType; the other fields are
// plain literals.
struct FBadSettingsCase
{
	const char* Name;
	std::string Settings;
	const char* Problem;
};

// AssetManager is already a gtest Test, so only the parameter interface is added.
class AssetManagerRefuses : public AssetManager, public testing::WithParamInterface<FBadSettingsCase>
{
};

TEST_P(AssetManagerRefuses, SettingsItCannotFollow)
{
	// Written for every case, but only the last one names it as a startup asset. Its header is
	// valid and its second line gives text for a number, so it can be filed and fails only when it
	// is loaded.
	Project->Write("Content/Recipes/Broth.asset", "Asset /Script/EngineTestTypes.TestRecipeAsset\nSet Servings=many\n");
	Configure(GetParam().Settings);
	FString Problem;
	EXPECT_FALSE(UAssetManager::Get().StartInitialLoading(Problem));
	EXPECT_EQ(std::string(TCHAR_TO_UTF8(*Problem)), GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetManagerRefuses,
    testing::Values(
        FBadSettingsCase{"UnknownBaseClass",
                         "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Recipe\",AssetBaseClass=/Script/Engine.NoSuchClass,"
                         "Directories=((Path=\"/Game/Recipes\")))\n",
                         "Config/DefaultGame.ini: [/Script/Engine.AssetManagerSettings] PrimaryAssetTypesToScan: type 'Recipe' needs a "
                         "PrimaryAssetType and an AssetBaseClass that names a class (/Script/Engine.NoSuchClass does not)"},
        FBadSettingsCase{"MalformedType", "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"Recipe\",Folders=((Path=\"/Game\")))\n",
                         "Config/DefaultGame.ini: [/Script/Engine.AssetManagerSettings] PrimaryAssetTypesToScan: PrimaryAssetTypeInfo "
                         "has no member 'Folders'"},
        FBadSettingsCase{"UnknownStartupAsset", RecipeType + "+PrimaryAssetsToLoadAtStartup=Recipe:Gravy\n",
                         "Config/DefaultGame.ini: [/Script/Engine.AssetManagerSettings] PrimaryAssetsToLoadAtStartup: 'Recipe:Gravy' is "
                         "not a known primary asset; write Type:Name for an asset in the folders of its type"},
        FBadSettingsCase{
            "StartupAssetThatDoesNotLoad", RecipeType + "+PrimaryAssetsToLoadAtStartup=Recipe:Broth\n",
            "Content/Recipes/Broth.asset:2: Asset: property 'Servings': expected an integer from -2147483648 to 2147483647 (int32), "
            "found 'many'"}),
    [](const testing::TestParamInfo<FBadSettingsCase>& Info) { return std::string(Info.param.Name); });
