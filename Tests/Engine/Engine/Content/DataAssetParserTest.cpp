/*
 * Checks the text format of data asset files from both sides. One test parses a correct file and
 * compares the description field by field; the parameterized test feeds in one broken file per
 * case and compares the whole error text. Both call the parser directly with text from memory, so
 * no world is set up.
 */
#include "Content/DataAssetParser.h"
#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

namespace
{
	// The parser is given the text directly; this path serves as the file name in the description
	// and at the head of the error messages.
	const TCHAR* const AssetFile = TEXT("Content/System/Upgrade.asset");
}

TEST(ContentDataAssetParser, ReadsClassAndPropertiesInOrder)
{
	FDataAssetDescription Asset;
	FContentError Error;
	ASSERT_TRUE(FDataAssetParser::Parse(
	    Text("# An upgrade\nAsset /Script/Kelvoda.KELTechUpgradeDataAsset\n\n  Set Cost=3\nSet UpgradeName=\"Thick = bark\"\n"), AssetFile,
	    Asset, Error))
	    << Utf8(Error.ToString());

	EXPECT_EQ(Utf8(Asset.File), "Content/System/Upgrade.asset");
	EXPECT_EQ(Utf8(Asset.ClassPath), "/Script/Kelvoda.KELTechUpgradeDataAsset");
	EXPECT_EQ(Asset.ClassLine, 2);
	ASSERT_EQ(Asset.Properties.Num(), 2);
	EXPECT_EQ(Utf8(Asset.Properties[0].Name), "Cost");
	EXPECT_EQ(Utf8(Asset.Properties[0].Value), "3");
	EXPECT_EQ(Asset.Properties[0].Line, 4);
	EXPECT_EQ(Utf8(Asset.Properties[1].Name), "UpgradeName");
	// Only the first '=' separates name from value; the later one belongs to the value, and the
	// quotes stay in it.
	EXPECT_EQ(Utf8(Asset.Properties[1].Value), "\"Thick = bark\"");
}

struct FAssetErrorCase
{
	const char* Name;
	const char* Input;
	const char* Message;
};

class ContentDataAssetParserError : public testing::TestWithParam<FAssetErrorCase>
{
};

TEST_P(ContentDataAssetParserError, NamesFileLineAndField)
{
	FDataAssetDescription Asset;
	FContentError Error;
	EXPECT_FALSE(FDataAssetParser::Parse(Text(GetParam().Input), AssetFile, Asset, Error));
	EXPECT_EQ(Utf8(Error.ToString()), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentDataAssetParserError,
    testing::Values(
        FAssetErrorCase{"Empty", "# nothing\n",
                        "Content/System/Upgrade.asset: the file is empty; a data asset starts with 'Asset <ClassPath>'"},
        FAssetErrorCase{"NoAssetLine", "Set Cost=3\n", "Content/System/Upgrade.asset:1: a data asset starts with 'Asset <ClassPath>'"},
        FAssetErrorCase{"LowerCaseKeyword", "asset /Script/Kelvoda.X\n",
                        "Content/System/Upgrade.asset:1: a data asset starts with 'Asset <ClassPath>'"},
        FAssetErrorCase{"NotAClassPath", "Asset KELTechUpgradeDataAsset\n",
                        "Content/System/Upgrade.asset:1: Asset: 'KELTechUpgradeDataAsset' is not a class path such as "
                        "/Script/Kelvoda.KELTechUpgradeDataAsset"},
        FAssetErrorCase{"TwoClasses", "Asset /Script/Kelvoda.A\nAsset /Script/Kelvoda.B\n",
                        "Content/System/Upgrade.asset:2: 'Asset' is given twice (first on line 1)"},
        FAssetErrorCase{"UnknownKeyword", "Asset /Script/Kelvoda.A\nCost=3\n",
                        "Content/System/Upgrade.asset:2: unknown keyword 'Cost=3'; a data asset holds only 'Set <Property>=<Value>' lines"},
        FAssetErrorCase{"SetWithoutEquals", "Asset /Script/Kelvoda.A\nSet Cost 3\n",
                        "Content/System/Upgrade.asset:2: write it as 'Set <Property>=<Value>'"},
        FAssetErrorCase{"SetWithoutValue", "Asset /Script/Kelvoda.A\nSet Cost=\n",
                        "Content/System/Upgrade.asset:2: property 'Cost' has no value"},
        FAssetErrorCase{"SetTwice", "Asset /Script/Kelvoda.A\nSet Cost=3\n\nSet Cost=4\n",
                        "Content/System/Upgrade.asset:4: property 'Cost' is already set on line 2"}),
    [](const testing::TestParamInfo<FAssetErrorCase>& Info) { return std::string(Info.param.Name); });
