/*
 * Loads upgrade and world event assets from their text form and compares the resulting objects
 * field by field. Each test writes its asset files into a test project, loads them by object path
 * and reads the properties back. The gameplay tags named in the assets must be declared in the
 * project's configuration, so the fixture loads that configuration and the tag tables before any
 * asset is read.
 */
#include "KELTechUpgradeDataAsset.h"
#include "KELWorldEventDataAsset.h"

#include "Content/ContentAssetLoader.h"
#include "EnginePrinters.h"
#include "Engine/Texture2D.h"
#include "GameplayTagsManager.h"
#include "TestProject.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// The game's data assets as content writes them, in a project that declares the tags they use.
	class KelvodaContent : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Project.emplace();
			Project->Write("Config/DefaultGameplayTags.ini", "[/Script/GameplayTags.GameplayTagsSettings]\n"
			                                                 "+GameplayTagList=(Tag=\"Content.Tech.Bark\",DevComment=\"\")\n"
			                                                 "+GameplayTagList=(Tag=\"Content.Tech.Roots\",DevComment=\"\")\n"
			                                                 "+GameplayTagList=(Tag=\"Content.Biome.Forest\",DevComment=\"\")\n"
			                                                 "+GameplayTagList=(Tag=\"Content.Event.Flood\",DevComment=\"\")\n");
			// The file has to be written before the configuration is loaded, and the configuration
			// loaded before the tag tables, because each step reads the result of the one before.
			Project->LoadConfig();
			UGameplayTagsManager::Get().LoadGameplayTagTables();
		}

		// The next test starts from no configuration.
		void TearDown() override
		{
			Project.reset();
			// The tables are reloaded after the project is gone; the other way round they would be
			// built from its tags again.
			UGameplayTagsManager::Get().LoadGameplayTagTables();
		}

		// A failed load is reported here with the loader's error. An object of another class also
		// gives null, through the cast and without a message, so callers still assert on the
		// result.
		template <class T>
		T* Load(const TCHAR* ObjectPath)
		{
			FContentError Error;
			UObject* Object = FContentAssetLoader::LoadAsset(ObjectPath, Error);
			EXPECT_NE(Object, nullptr) << TCHAR_TO_UTF8(*Error.ToString());
			return Cast<T>(Object);
		}

		std::optional<FTestProject> Project;
	};
}

TEST_F(KelvodaContent, AnUpgradeAssetReadsEveryField)
{
	// The file's place gives the object path: Content/Upgrades/ContentBark.asset is loaded as
	// /Game/Upgrades/ContentBark.ContentBark, with the file name as both package and object name.
	Project->Write("Content/Upgrades/ContentBark.asset", "Asset /Script/Kelvoda.KELTechUpgradeDataAsset\n"
	                                                     "Set TechTreeType=PlantaeAnimalia\n"
	                                                     "Set UpgradeTag=Content.Tech.Bark\n"
	                                                     "Set bBiomeSpecific=True\n"
	                                                     "Set Biomes=(GameplayTags=(Content.Biome.Forest))\n"
	                                                     "Set UpgradeName=\"Thick bark\"\n"
	                                                     "Set UpgradeDescription=\"Keeps the water in.\"\n"
	                                                     "Set Cost=3\n"
	                                                     "Set Prerequisites=(Content.Tech.Roots,Content.Tech)\n");
	const UKELTechUpgradeDataAsset* Upgrade = Load<UKELTechUpgradeDataAsset>(TEXT("/Game/Upgrades/ContentBark.ContentBark"));
	ASSERT_NE(Upgrade, nullptr);
	EXPECT_EQ(Upgrade->TechTreeType, PlantaeAnimalia);
	EXPECT_EQ(Upgrade->UpgradeTag.ToString(), FString(TEXT("Content.Tech.Bark")));
	EXPECT_TRUE(Upgrade->bBiomeSpecific);
	EXPECT_TRUE(Upgrade->Biomes.HasTagExact(FGameplayTag::RequestGameplayTag(TEXT("Content.Biome.Forest"))));
	EXPECT_EQ(Upgrade->UpgradeName.ToString(), FString(TEXT("Thick bark")));
	EXPECT_EQ(Upgrade->UpgradeDescription.ToString(), FString(TEXT("Keeps the water in.")));
	EXPECT_EQ(Upgrade->Cost, 3);
	// Asserted and not just expected, since entry 1 is read next.
	ASSERT_EQ(Upgrade->Prerequisites.Num(), 2);
	EXPECT_EQ(Upgrade->Prerequisites[1].ToString(), FString(TEXT("Content.Tech"))) << "a parent of a declared tag is declared";
}

TEST_F(KelvodaContent, AWorldEventAssetReadsItsRecordWithIconAndClass)
{
	// The icon is written before the event is loaded, because the event refers to it by object
	// path. Both files are called ContentFlood, and their folders keep the paths apart.
	Project->Write("Content/Icons/ContentFlood.asset", "Asset /Script/Engine.Texture2D\nSet SizeX=32\nSet SizeY=16\n");
	Project->Write("Content/Events/ContentFlood.asset",
	               "Asset /Script/Kelvoda.KELWorldEventDataAsset\n"
	               "Set WorldEventData=(WorldEventTag=Content.Event.Flood,WorldEventName=\"Flood\",WorldEventIcon=/Game/Icons/"
	               "ContentFlood.ContentFlood,MinimumDuration=2,MaximumDuration=1,WorldEventClass=/Script/Kelvoda.KELWorldEvent)\n");
	const UKELWorldEventDataAsset* Event = Load<UKELWorldEventDataAsset>(TEXT("/Game/Events/ContentFlood.ContentFlood"));
	ASSERT_NE(Event, nullptr);
	const FPDWorldEventData& Data = Event->WorldEventData;
	EXPECT_EQ(Data.WorldEventTag.ToString(), FString(TEXT("Content.Event.Flood")));
	EXPECT_EQ(Data.WorldEventName.ToString(), FString(TEXT("Flood")));
	ASSERT_NE(Data.WorldEventIcon, nullptr);
	EXPECT_EQ(Data.WorldEventIcon->GetSizeX(), 32);
	EXPECT_EQ(Data.MinimumDuration, 2);
	// The text gives a minimum of 2 and a maximum of 1, and both arrive unchanged. Code that picks
	// a duration between them cannot count on their order.
	EXPECT_EQ(Data.MaximumDuration, 1) << "nothing orders the durations";
	// The asset text names the class by its reflected name, without the A prefix of the C++ type.
	EXPECT_EQ(Data.WorldEventClass.Get(), AKELWorldEvent::StaticClass());
	// The asset text does not mention this field, so it stays empty.
	EXPECT_TRUE(Data.BiomeTags.IsEmpty());
}
