/*
 * Covers the conversions between values and text, which come in a lenient and a strict form.
 * LexFromString takes whatever number leads the text and falls back to 0, while LexTryParseString
 * reports failure unless the whole text is a value that fits.
 */
#include "Containers/UnrealString.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

TEST(StringLexTest, LexToStringForms)
{
	EXPECT_TRUE(LexToString(42).Equals(u"42"));
	EXPECT_TRUE(LexToString(int64(-9000000000)).Equals(u"-9000000000"));
	EXPECT_TRUE(LexToString(uint8(255)).Equals(u"255"));
	EXPECT_TRUE(LexToString(1.5f).Equals(u"1.5"));
	EXPECT_TRUE(LexToString(2.0).Equals(u"2.0"));
	EXPECT_TRUE(LexToString(true).Equals(u"true"));
	EXPECT_TRUE(LexToString(u"text").Equals(u"text"));
}

TEST(StringLexTest, LexFromStringReadsTheLeadingNumber)
{
	int32 Int = -1;
	LexFromString(Int, u"  123abc");
	EXPECT_EQ(Int, 123);
	// Int still holds 123 here, so the 0 shows that a failed read overwrites the old value.
	LexFromString(Int, u"nothing");
	EXPECT_EQ(Int, 0);
	float Float = 0;
	LexFromString(Float, u"-2.5e1");
	EXPECT_FLOAT_EQ(Float, -25.0f);
	bool bValue = false;
	LexFromString(bValue, u"True");
	EXPECT_TRUE(bValue);
	LexFromString(bValue, u"0");
	EXPECT_FALSE(bValue);
	uint8 Byte = 0;
	LexFromString(Byte, u"200");
	EXPECT_EQ(Byte, 200);
	FString Text;
	LexFromString(Text, u"copy");
	EXPECT_TRUE(Text.Equals(u"copy"));
}

TEST(StringLexTest, LexTryParseStringNeedsTheWholeBuffer)
{
	struct FCase
	{
		const TCHAR* Text;
		bool bParses;
		int32 Value;
	};
	// The last case fails on range: 99999999999 is above the int32 maximum of 2147483647. The
	// leading space, which LexFromString skips, is refused here.
	const FCase Cases[] = {
	    {u"17", true, 17}, {u"-17", true, -17}, {u"17x", false, 0}, {u"", false, 0}, {u" 17", false, 0}, {u"99999999999", false, 0},
	};
	for (const FCase& Case : Cases)
	{
		int32 Value = 0;
		EXPECT_EQ(LexTryParseString(Value, Case.Text), Case.bParses) << TCHAR_TO_UTF8(Case.Text);
		EXPECT_EQ(Value, Case.Value) << TCHAR_TO_UTF8(Case.Text);
	}
	double Double = 0;
	EXPECT_TRUE(LexTryParseString(Double, u"0.25"));
	EXPECT_DOUBLE_EQ(Double, 0.25);
	EXPECT_FALSE(LexTryParseString(Double, u"0.25m"));
	bool bValue = false;
	EXPECT_TRUE(LexTryParseString(bValue, u"yes"));
	EXPECT_TRUE(bValue);
	EXPECT_FALSE(LexTryParseString(bValue, u"maybe"));
}
