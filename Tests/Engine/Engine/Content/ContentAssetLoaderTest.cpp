/*
 * Checks that text files under the mount become objects or level descriptions, and that bad ones
 * fail with an exact message. Each test writes its files first and then loads them, either through
 * the engine's LoadObject, which reaches the loader by the hook the fixture installed, or through
 * FContentAssetLoader directly, which also hands back an error. The failing loads are a table run
 * by one parameterized test.
 */
#include "Content/ContentAssetLoader.h"
#include "Content/ContentMountPoints.h"
#include "Content/LevelDescription.h"
#include "ContentTestDataAsset.h"
#include "ContentAssetFixture.h"
#include "ContentTestHelpers.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

TEST_F(ContentAssetLoader, LoadObjectCreatesTheAssetWithItsProperties)
{
	Write("Items/Stone.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Cost=12\nSet Title=\"Grey stone\"\n"
	                           "Set Weights=(0.5,1.5)\nSet Mood=Angry\n");
	UContentTestDataAsset* Stone = LoadObject<UContentTestDataAsset>(nullptr, TEXT("/AssetTest/Items/Stone.Stone"));
	ASSERT_NE(Stone, nullptr);
	EXPECT_EQ(Utf8(Stone->GetPathName()), "/AssetTest/Items/Stone.Stone");
	EXPECT_EQ(Stone->Cost, 12);
	EXPECT_EQ(Utf8(Stone->Title), "Grey stone");
	// An assertion rather than an expectation, because the next line indexes element 1 and must
	// not run on a shorter array.
	ASSERT_EQ(Stone->Weights.Num(), 2);
	EXPECT_EQ(Stone->Weights[1], 1.5f);
	EXPECT_EQ(Stone->Mood, EContentTestMood::Angry);
	// The file does not set Next, so it stays null.
	EXPECT_EQ(Stone->Next, nullptr);
}

TEST_F(ContentAssetLoader, ASecondLoadReturnsTheSameObject)
{
	Write("Items/Once.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Cost=1\n");
	UContentTestDataAsset* First = LoadObject<UContentTestDataAsset>(nullptr, TEXT("/AssetTest/Items/Once.Once"));
	ASSERT_NE(First, nullptr);
	// Changed in memory only; the file still says 1, so a second read of it would show up as a
	// different Cost.
	First->Cost = 99;
	// Only a local pointer in this test refers to the object here, so the collection checks that a
	// loaded asset stays alive without help from its user.
	CollectGarbage();
	EXPECT_EQ(LoadObject<UContentTestDataAsset>(nullptr, TEXT("/AssetTest/Items/Once.Once")), First);
	FContentError Error;
	// The short path without the object name, loaded directly, must lead to the same object as the
	// full path.
	EXPECT_EQ(FContentAssetLoader::LoadAsset(TEXT("/AssetTest/Items/Once"), Error), First);
	EXPECT_EQ(First->Cost, 99);
}

TEST_F(ContentAssetLoader, AnObjectPathValueLoadsTheAssetItNames)
{
	Write("Items/Pebble.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Cost=2\n");
	// Next is given as a path, so loading Rock has to load Pebble too; the test never loads Pebble
	// before that.
	Write("Items/Rock.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Next=/AssetTest/Items/Pebble.Pebble\n");
	UContentTestDataAsset* Rock = LoadObject<UContentTestDataAsset>(nullptr, TEXT("/AssetTest/Items/Rock.Rock"));
	ASSERT_NE(Rock, nullptr);
	ASSERT_NE(Rock->Next, nullptr);
	EXPECT_EQ(Rock->Next->Cost, 2);
	// Loading Pebble by its own path afterwards gives the object Rock already points to, not a
	// second copy.
	EXPECT_EQ(LoadObject<UContentTestDataAsset>(nullptr, TEXT("/AssetTest/Items/Pebble.Pebble")), Rock->Next);
}

TEST_F(ContentAssetLoader, LoadsLevelsAsDescriptions)
{
	Write("Maps/Tiny.level", "Level\nFrames 3\n");
	FLevelDescription Level;
	FContentError Error;
	// Levels are read into a plain description that the caller owns, not into a UObject.
	ASSERT_TRUE(FContentAssetLoader::LoadLevel(TEXT("/AssetTest/Maps/Tiny"), Level, Error)) << Utf8(Error.ToString());
	EXPECT_EQ(Level.Frames, 3);
}

struct FAssetLoadErrorCase
{
	// Becomes the last part of the test's name, so GoogleTest needs it unique in the table and
	// made of letters, digits or underscores.
	const char* Name;
	const char* File; // written under the mount
	const char* Content;
	// Need not match File: the MissingFile and Traversal cases ask for something other than what
	// was written.
	const char* Path;
	const char* Message; // "<dir>" stands for the mounted folder
};

class ContentAssetLoaderError : public ContentAssetLoader, public testing::WithParamInterface<FAssetLoadErrorCase>
{
};

TEST_P(ContentAssetLoaderError, ReturnsNullWithTheError)
{
	Write(GetParam().File, GetParam().Content);
	EXPECT_EQ(LoadError(*Text(GetParam().Path)), GetParam().Message);
	// The same path through LoadObject must give null too, without a message to compare.
	EXPECT_EQ(LoadObject<UObject>(nullptr, *Text(GetParam().Path)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAssetLoaderError,
    testing::Values(
        FAssetLoadErrorCase{"UnknownProperty", "Bad/A.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Cots=3\n",
                            "/AssetTest/Bad/A.A", "<dir>Bad/A.asset:2: Asset: unknown property 'Cots' on class ContentTestDataAsset"},
        FAssetLoadErrorCase{
            "WrongValue", "Bad/B.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\nSet Cost=\"three\"\n", "/AssetTest/Bad/B.B",
            "<dir>Bad/B.asset:2: Asset: property 'Cost': expected an integer from -2147483648 to 2147483647 (int32), found '\"three\"'"},
        FAssetLoadErrorCase{"UnknownClass", "Bad/C.asset", "Asset /Script/ContentTestTypes.Nothing\n", "/AssetTest/Bad/C.C",
                            "<dir>Bad/C.asset:1: Asset: unknown class '/Script/ContentTestTypes.Nothing'"},
        FAssetLoadErrorCase{
            "ComponentClass", "Bad/D.asset", "# a component is no asset\nAsset /Script/ContentTestTypes.ContentTestComponent\n",
            "/AssetTest/Bad/D.D",
            "<dir>Bad/D.asset:2: Asset: class ContentTestComponent is an actor or component class; a data asset needs another class"},
        FAssetLoadErrorCase{"AbstractClass", "Bad/E.asset", "Asset /Script/ContentTestTypes.ContentTestAbstractComponent\n",
                            "/AssetTest/Bad/E.E",
                            "<dir>Bad/E.asset:1: Asset: class ContentTestAbstractComponent is abstract; name a concrete class"},
        FAssetLoadErrorCase{"ParseError", "Bad/F.asset", "Set Cost=3\n", "/AssetTest/Bad/F.F",
                            "<dir>Bad/F.asset:1: a data asset starts with 'Asset <ClassPath>'"},
        FAssetLoadErrorCase{"LevelIsNoAsset", "Bad/G.level", "Level\n", "/AssetTest/Bad/G.G",
                            "<dir>Bad/G.level: '/AssetTest/Bad/G.G' is not a data asset"},
        FAssetLoadErrorCase{"MissingFile", "Bad/H.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\n",
                            "/AssetTest/Bad/Gone.Gone",
                            "/AssetTest/Bad/Gone.Gone: '/AssetTest/Bad/Gone.Gone': there is no <dir>Bad/Gone.asset, <dir>Bad/Gone.level or "
                            "<dir>Bad/Gone.mesh"},
        FAssetLoadErrorCase{"Traversal", "Bad/I.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\n", "/AssetTest/../Bad/I.I",
                            "/AssetTest/../Bad/I.I: '/AssetTest/../Bad/I.I' is not an asset path (folders and names are letters, digits, "
                            "'_' and '-'; no '..'): an asset path looks like /Game/Folder/Asset.Asset"}),
    [](const testing::TestParamInfo<FAssetLoadErrorCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ContentAssetLoader, LevelLoadRefusesADataAsset)
{
	Write("Items/Stone.asset", "Asset /Script/ContentTestTypes.ContentTestDataAsset\n");
	FLevelDescription Level;
	FContentError Error;
	EXPECT_FALSE(FContentAssetLoader::LoadLevel(TEXT("/AssetTest/Items/Stone"), Level, Error));
	// Searches for a part of the message, because the rest may hold the temporary folder's path.
	EXPECT_NE(Utf8(Error.ToString()).find("'/AssetTest/Items/Stone' is not a level"), std::string::npos) << Utf8(Error.ToString());
}
