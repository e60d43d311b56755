/*
 * Checks how texts are built from strings, names, numbers and literal macros, and how they
 * compare. Equality is tested at three levels: same characters, same characters ignoring case, and
 * same shared string. Number formatting is checked through a table of inputs and their exact
 * output.
 */
#include "Internationalization/Text.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

TEST(TextTest, FromStringAndBack)
{
	const FText Text = FText::FromString(FString(u"Research points"));
	EXPECT_TRUE(Text.ToString().Equals(u"Research points"));
	EXPECT_FALSE(Text.IsEmpty());
	EXPECT_TRUE(FText::FromName(FName(u"Plantae")).ToString().Equals(u"Plantae"));
}

TEST(TextTest, EmptyTexts)
{
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText().EqualTo(FText::GetEmpty()));
	EXPECT_TRUE(FText::FromString(FString(u" \t")).IsEmptyOrWhitespace());
	// Whitespace counts as content for IsEmpty, so only the looser check accepts it.
	EXPECT_FALSE(FText::FromString(FString(u" \t")).IsEmpty());
}

TEST(TextTest, EqualToIsCaseSensitive)
{
	const FText Lower = FText::FromString(FString(u"fungi"));
	const FText Upper = FText::FromString(FString(u"FUNGI"));
	EXPECT_FALSE(Lower.EqualTo(Upper));
	EXPECT_TRUE(Lower.EqualToCaseIgnored(Upper));
	EXPECT_TRUE(Lower.EqualTo(FText::FromString(FString(u"fungi"))));
}

TEST(TextTest, CopiesShareTheirString)
{
	const FText Original = FText::FromString(FString(u"shared"));
	const FText Copy = Original;
	EXPECT_TRUE(Copy.IdenticalTo(Original));
	// Equal characters are not enough here: a text built separately from the same literal has its
	// own string and is not identical.
	EXPECT_FALSE(Copy.IdenticalTo(FText::FromString(FString(u"shared"))));
}

TEST(TextTest, AsNumberGroupsDigitsAndRoundsToThreePlaces)
{
	struct FCase
	{
		FText Text;
		const TCHAR* Expected;
	};
	// Scaled by 1000, 0.0005 and 0.0015 are the halves 0.5 and 1.5, which go to the even
	// neighbours 0 and 2. Trailing zeros are dropped, so 2.0 prints as 2, and a negative value
	// that rounds to zero loses its sign.
	const FCase Cases[] = {
	    {FText::AsNumber(0), u"0"},
	    {FText::AsNumber(999), u"999"},
	    {FText::AsNumber(1000), u"1,000"},
	    {FText::AsNumber(-1234567), u"-1,234,567"},
	    {FText::AsNumber(int64(12345678901)), u"12,345,678,901"},
	    {FText::AsNumber(1.5f), u"1.5"},
	    {FText::AsNumber(2.0f), u"2"},
	    {FText::AsNumber(3.14159), u"3.142"},
	    {FText::AsNumber(1234.5), u"1,234.5"},
	    {FText::AsNumber(0.0005), u"0"},
	    {FText::AsNumber(0.0015), u"0.002"},
	    {FText::AsNumber(-0.0001), u"0"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Text.ToString().Equals(Case.Expected))
		    << "got " << TCHAR_TO_UTF8(*Case.Text.ToString()) << ", expected " << TCHAR_TO_UTF8(Case.Expected);
	}
}

TEST(TextTest, LiteralMacrosMakeTexts)
{
	EXPECT_TRUE(NSLOCTEXT("Kelvoda", "Title", "Kelvoda").ToString().Equals(u"Kelvoda"));
	EXPECT_TRUE(INVTEXT("raw").IsCultureInvariant());
}
