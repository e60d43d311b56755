#include "ContentWorldFixture.h"

#include "Content/LevelLoader.h"
#include "Content/LevelParser.h"
#include "ContentTestHelpers.h"
#include "Engine/World.h"
#include "UObject/CodeGen.h"
#include "UObject/GarbageCollection.h"

void FContentWorldFixture::SetUp()
{
	ProcessNewlyLoadedUObjects();
	World = UWorld::CreateWorld(EWorldType::Game, false);
	ASSERT_NE(World, nullptr);
}

void FContentWorldFixture::TearDown()
{
	if (World)
	{
		World->DestroyWorld(false);
		World = nullptr;
	}
	CollectGarbage();
}

std::string FContentWorldFixture::Load(const std::string& LevelText)
{
	FContentError Error;
	if (!FLevelParser::Parse(ContentTest::Text(LevelText.c_str()), TEXT("Content/Maps/Test.level"), Level, Error) ||
	    !FLevelLoader::Load(World, Level, Objects, Timeline, Error))
	{
		return ContentTest::Utf8(Error.ToString());
	}
	return std::string();
}

void FContentWorldFixture::LoadOrFail(const std::string& LevelText)
{
	const std::string Error = Load(LevelText);
	ASSERT_EQ(Error, "");
}
