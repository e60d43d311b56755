/*
 * Checks the TCHAR string and character helpers, mainly at the edges: null pointers, partly
 * numeric text, values beyond int32, buffer limits and case mapping outside ASCII. Expectations
 * are literal values, and the tests share no state.
 */
#include "Misc/CString.h"
#include "Misc/Char.h"

#include <gtest/gtest.h>

TEST(CStringTest, LengthAndComparison)
{
	EXPECT_EQ(FCString::Strlen(u"abc"), 3);
	// A null pointer counts as an empty string, for length here and for comparison in the last
	// line of this test.
	EXPECT_EQ(FCString::Strlen(nullptr), 0);
	EXPECT_EQ(FCString::Strcmp(u"abc", u"abc"), 0);
	EXPECT_LT(FCString::Strcmp(u"abc", u"abd"), 0);
	EXPECT_GT(FCString::Strcmp(u"abc", u"ab"), 0);
	EXPECT_NE(FCString::Strcmp(u"abc", u"ABC"), 0);
	EXPECT_EQ(FCString::Stricmp(u"abc", u"ABC"), 0);
	EXPECT_LT(FCString::Stricmp(u"abc", u"ABD"), 0);
	// The limit of 3 stops the comparison before X and y, which would differ.
	EXPECT_EQ(FCString::Strnicmp(u"abcX", u"ABCy", 3), 0);
	EXPECT_EQ(FCString::Strcmp(nullptr, u""), 0);
}

TEST(CStringTest, Searching)
{
	const TCHAR* Text = u"Hello World";
	// Searches return a pointer into the searched text, so the expected value is an offset from
	// Text.
	EXPECT_EQ(FCString::Strstr(Text, u"World"), Text + 6);
	EXPECT_EQ(FCString::Strstr(Text, u"world"), nullptr);
	EXPECT_EQ(FCString::Stristr(Text, u"world"), Text + 6);
	EXPECT_EQ(FCString::Strchr(Text, u'o'), Text + 4);
	EXPECT_EQ(FCString::Strrchr(Text, u'o'), Text + 7);
	EXPECT_EQ(FCString::Strchr(Text, u'z'), nullptr);
}

TEST(CStringTest, NumberParsing)
{
	struct FCase
	{
		const TCHAR* Text;
		int32 Int;
		double Double;
	};
	// Parsing skips leading spaces, stops at the first character that does not fit, and gives 0
	// when nothing fits. Thus 1e3 is 1 as an integer but 1000 as a double, and 99999999999 is
	// clamped to the int32 maximum.
	const FCase Cases[] = {
	    {u"42", 42, 42.0}, {u"  -7", -7, -7.0}, {u"3.75", 3, 3.75},  {u"12abc", 12, 12.0},
	    {u"abc", 0, 0.0},  {u"", 0, 0.0},       {u"1e3", 1, 1000.0}, {u"99999999999", 2147483647, 99999999999.0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FCString::Atoi(Case.Text), Case.Int);
		EXPECT_DOUBLE_EQ(FCString::Atod(Case.Text), Case.Double);
	}
	EXPECT_FLOAT_EQ(FCString::Atof(u"0.1"), 0.1f);
	EXPECT_EQ(FCString::Atoi64(u"-9000000000"), -9000000000LL);
	TCHAR* End = nullptr;
	const TCHAR* Hex = u"0x1F rest";
	// The 0x prefix is accepted for base 16, and 1 * 16 + 15 = 31. End is left on the space after
	// the four characters consumed.
	EXPECT_EQ(FCString::Strtoi(Hex, &End, 16), 31);
	EXPECT_EQ(End, Hex + 4);
}

TEST(CStringTest, BooleansAndNumericChecks)
{
	// Words match regardless of case and a nonzero number such as 17 counts as true; unknown words
	// fall through to false below.
	for (const TCHAR* Text : {u"true", u"YES", u"On", u"1", u"17"})
	{
		EXPECT_TRUE(FCString::ToBool(Text));
	}
	for (const TCHAR* Text : {u"false", u"no", u"off", u"0", u"", u"junk"})
	{
		EXPECT_FALSE(FCString::ToBool(Text));
	}
}

TEST(CStringTest, StrncpyAlwaysTerminates)
{
	TCHAR Buffer[4] = {u'x', u'x', u'x', u'x'};
	// The count includes the terminator, so a size of 4 keeps three characters. The buffer starts
	// full of x, so the terminator can only come from this call.
	FCString::Strncpy(Buffer, u"abcdef", 4);
	EXPECT_EQ(FCString::Strcmp(Buffer, u"abc"), 0);
}

TEST(CharTest, ClassificationAndCase)
{
	EXPECT_TRUE(FChar::IsWhitespace(u' '));
	EXPECT_TRUE(FChar::IsWhitespace(u'\t'));
	EXPECT_TRUE(FChar::IsWhitespace(u'\u00A0'));
	EXPECT_FALSE(FChar::IsWhitespace(u'a'));
	EXPECT_EQ(FChar::ToUpper(u'a'), u'A');
	EXPECT_EQ(FChar::ToUpper(u'\u00e9'), u'\u00c9');
	// U+00F7 lies among the lowercase Latin-1 letters, so subtracting the usual 32 would turn it
	// into the multiplication sign.
	EXPECT_EQ(FChar::ToUpper(u'\u00f7'), u'\u00f7') << "the division sign has no case";
	EXPECT_EQ(FChar::ToLower(u'Z'), u'z');
	EXPECT_EQ(FChar::ToLower(u'1'), u'1');
	EXPECT_TRUE(FChar::IsDigit(u'7'));
	EXPECT_TRUE(FChar::IsHexDigit(u'F'));
	EXPECT_FALSE(FChar::IsHexDigit(u'g'));
	EXPECT_TRUE(FChar::IsAlpha(u'\u00df'));
}
