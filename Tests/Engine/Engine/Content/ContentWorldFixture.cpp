/*
 * Turns level text into a populated world: it is parsed into Level, then loaded into World,
 * Objects and Timeline, and a failure of either step comes back as text.
 */
#include "ContentWorldFixture.h"

#include "Content/LevelLoader.h"
#include "Content/LevelParser.h"
#include "ContentTestHelpers.h"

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
