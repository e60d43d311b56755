/*
 * Runs the game executable on a small generated project and checks how it reports broken content.
 * SetUp writes a good project of two ini files, two assets and a level; one test plays it
 * unchanged, and the parameterized test overwrites a single file before running the same command.
 * Each bad case must end with exit code 1 and print the expected message, which names the file
 * and, for assets and levels, the line. The good run supports the others: it shows that their
 * failures come from the replaced file.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

using GameTest::FRunResult;
using GameTest::FTempProject;
using GameTest::Quote;
using GameTest::RunGame;

namespace
{
	// The level refers to neither asset, so it is the two startup entries that bring Bark and
	// Flood into the run and let a broken one stop it.
	const char* const GameIni =
	    "[/Script/Engine.AssetManagerSettings]\n"
	    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"TechTreeUpgrade\",AssetBaseClass=/Script/Kelvoda.KELTechUpgradeDataAsset,"
	    "bHasBlueprintClasses=False,Directories=((Path=\"/Game/Upgrades\")))\n"
	    "+PrimaryAssetTypesToScan=(PrimaryAssetType=\"WorldEvent\",AssetBaseClass=/Script/Kelvoda.KELWorldEventDataAsset,"
	    "bHasBlueprintClasses=False,Directories=((Path=\"/Game/Events\")))\n"
	    "+PrimaryAssetsToLoadAtStartup=TechTreeUpgrade:Bark\n"
	    "+PrimaryAssetsToLoadAtStartup=WorldEvent:Flood\n";

	// Tech.Birch and Biome.Moon in the bad cases count as undeclared because this list holds only
	// Tech.Bark.
	const char* const TagsIni = "[/Script/GameplayTags.GameplayTagsSettings]\n"
	                            "+GameplayTagList=(Tag=\"Tech.Bark\",DevComment=\"\")\n";

	const char* const GoodUpgrade = "Asset /Script/Kelvoda.KELTechUpgradeDataAsset\nSet UpgradeTag=Tech.Bark\n";
	const char* const GoodEvent =
	    "Asset /Script/Kelvoda.KELWorldEventDataAsset\nSet WorldEventData=(WorldEventClass=/Script/Kelvoda.KELWorldEvent)\n";
	const char* const GoodLevel =
	    "Level\nActor Lab /Script/Engine.Actor\n\tComponent Tree /Script/Kelvoda.KELTechTreeComponent\n\tEnd\nEnd\n";

	// One file of a small good project replaced by a bad one.
	struct FBadContentCase
	{
		// Becomes part of the test's name, so it must be unique among the cases and hold only
		// letters, digits and underscores.
		const char* Name;
		// Relative to the project folder. It has to be a path that SetUp writes, or the case would
		// add a file instead of replacing a good one.
		const char* File;
		const char* Text;
		// Searched for as a substring, so it may stop before the printed message ends.
		const char* Expected;
	};

	class KelvodaGameBadContent : public testing::TestWithParam<FBadContentCase>
	{
	protected:
		FTempProject Project;

		void SetUp() override
		{
			Project.Write("Config/DefaultGame.ini", GameIni);
			Project.Write("Config/DefaultGameplayTags.ini", TagsIni);
			Project.Write("Content/Upgrades/Bark.asset", GoodUpgrade);
			Project.Write("Content/Events/Flood.asset", GoodEvent);
			Project.Write("Content/Maps/Lab.level", GoodLevel);
		}
	};
}

// This test has no parameter although its fixture derives from TestWithParam, so neither it nor
// SetUp may call GetParam.
TEST_F(KelvodaGameBadContent, TheGoodProjectPlays)
{
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Lab -frames=2");
	EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
}

TEST_P(KelvodaGameBadContent, ExitsNonZeroNamingTheFileAndLine)
{
	Project.Write(GetParam().File, GetParam().Text);
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Lab -frames=2");
	EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
	EXPECT_NE(Run.Output.find(GetParam().Expected), std::string::npos) << "expected: " << GetParam().Expected << "\noutput:\n"
	                                                                   << Run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KelvodaGameBadContent,
    testing::Values(
        FBadContentCase{"UndeclaredTag", "Content/Upgrades/Bark.asset",
                        "Asset /Script/Kelvoda.KELTechUpgradeDataAsset\nSet Cost=2\nSet UpgradeTag=Tech.Birch\n",
                        "Content/Upgrades/Bark.asset:3: Asset: property 'UpgradeTag': 'Tech.Birch' is not a declared gameplay tag; "
                        "declare it in Config/DefaultGameplayTags.ini as +GameplayTagList=(Tag=\"Tech.Birch\",DevComment=\"\")"},
        FBadContentCase{
            "UndeclaredTagInAContainer", "Content/Events/Flood.asset",
            "Asset /Script/Kelvoda.KELWorldEventDataAsset\nSet WorldEventData=(BiomeTags=(GameplayTags=(Tech.Bark,Biome.Moon)))\n",
            "Content/Events/Flood.asset:2: Asset: property 'WorldEventData': 'Biome.Moon' is not a declared gameplay tag"},
        FBadContentCase{"WorldEventClassOfAnotherKind", "Content/Events/Flood.asset",
                        "Asset /Script/Kelvoda.KELWorldEventDataAsset\nSet WorldEventData=(WorldEventClass=/Script/Engine.Actor)\n",
                        "Content/Events/Flood.asset:2: Asset: property 'WorldEventData': WorldEventClass (TSubclassOf<AKELWorldEvent>): "
                        "Class /Script/Engine.Actor is not a "
                        "TSubclassOf<AKELWorldEvent>"},
        FBadContentCase{"UnknownIcon", "Content/Events/Flood.asset",
                        "Asset /Script/Kelvoda.KELWorldEventDataAsset\n\nSet WorldEventData=(WorldEventIcon=/Game/Icons/Flood.Flood)\n",
                        "Content/Events/Flood.asset:3: Asset: property 'WorldEventData': WorldEventIcon (UTexture2D*): no object is at "
                        "'/Game/Icons/Flood.Flood'"},
        FBadContentCase{"UnknownUpgradeInTheLevel", "Content/Maps/Lab.level",
                        "Level\nActor Lab /Script/Engine.Actor\n\tComponent Tree /Script/Kelvoda.KELTechTreeComponent\n"
                        "\t\tSet TechTree=(/Game/Upgrades/Birch.Birch)\n\tEnd\nEnd\n",
                        "Content/Maps/Lab.level:4: Actor 'Lab' component 'Tree': property 'TechTree': TechTree "
                        "(UKELTechUpgradeDataAsset*): no object is at '/Game/Upgrades/Birch.Birch'"},
        FBadContentCase{"UnknownStartupAsset", "Config/DefaultGame.ini",
                        "[/Script/Engine.AssetManagerSettings]\n+PrimaryAssetsToLoadAtStartup=TechTreeUpgrade:Birch\n",
                        "Config/DefaultGame.ini: [/Script/Engine.AssetManagerSettings] PrimaryAssetsToLoadAtStartup: "
                        "'TechTreeUpgrade:Birch' is not a known primary asset"}),
    [](const testing::TestParamInfo<FBadContentCase>& Info) { return std::string(Info.param.Name); });
