/*
 * Compares FString::Printf with the output of C formatting, then covers the places where it
 * departs from C. Arguments keep their own types, so a mismatch with the directive prints the
 * value in a sensible form, and a directive that has no argument or is not supported stays in the
 * output as written. Most checks go through ExpectText, which compares exactly and names the case
 * that failed.
 */
#include "Containers/UnrealString.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
	// Case matters in this comparison because the FString operators ignore it: with ==, the
	// results of %x and %X could not be told apart.
	void ExpectText(const FString& Actual, const TCHAR* Expected, const char* What)
	{
		EXPECT_TRUE(Actual.Equals(Expected, ESearchCase::CaseSensitive))
		    << What << ": got \"" << TCHAR_TO_UTF8(*Actual) << "\", expected \"" << TCHAR_TO_UTF8(Expected) << '"';
	}
}

TEST(StringPrintfTest, FormatsAsC)
{
	const FString Name(u"Kelvoda");
	// A float variable, to cover an argument that C varargs would have widened to double.
	const float Half = 0.5f;
	struct FCase
	{
		const char* What;
		FString Actual;
		const TCHAR* Expected;
	};
	// The initializers format every entry before the loop starts, so a crash in Printf would come
	// before the first comparison. Some results depend on rounding: 2.5 with %.0f and 2.25 with
	// %.1f are exact ties and go to the even digit, giving 2 and 2.2. 9.95 has no exact double and
	// is stored slightly below, so it prints as 9.9.
	const FCase Cases[] = {
	    {"%s of *String", FString::Printf(u"[%s]", *Name), u"[Kelvoda]"},
	    {"%s of a literal", FString::Printf(u"%s-%s", u"a", u"b"), u"a-b"},
	    {"%d", FString::Printf(u"%d", -42), u"-42"},
	    {"%i", FString::Printf(u"%i", 7), u"7"},
	    {"%u", FString::Printf(u"%u", 4000000000u), u"4000000000"},
	    {"%ld", FString::Printf(u"%ld", -5L), u"-5"},
	    {"%lld", FString::Printf(u"%lld", -9000000000LL), u"-9000000000"},
	    {"%llu", FString::Printf(u"%llu", 18446744073709551615ULL), u"18446744073709551615"},
	    {"%x", FString::Printf(u"%x", 255), u"ff"},
	    {"%X", FString::Printf(u"%X", 255), u"FF"},
	    {"%08X", FString::Printf(u"%08X", 0xBEEF), u"0000BEEF"},
	    {"%c", FString::Printf(u"%c%c", u'o', u'k'), u"ok"},
	    {"%f of a float", FString::Printf(u"%f", Half), u"0.500000"},
	    {"%.2f", FString::Printf(u"%.2f", 3.14159), u"3.14"},
	    {"%.0f", FString::Printf(u"%.0f", 2.5), u"2"},
	    {"%8.3f", FString::Printf(u"%8.3f", -1.5), u"  -1.500"},
	    {"%-6d|", FString::Printf(u"%-6d|", 12), u"12    |"},
	    {"%+d", FString::Printf(u"%+d", 3), u"+3"},
	    {"%05d", FString::Printf(u"%05d", -42), u"-0042"},
	    {"%e", FString::Printf(u"%e", 12345.678), u"1.234568e+04"},
	    {"%g", FString::Printf(u"%g", 0.0001), u"0.0001"},
	    {"%g large", FString::Printf(u"%g", 1e20), u"1e+20"},
	    {"%%", FString::Printf(u"100%%"), u"100%"},
	    {"%10s", FString::Printf(u"%10s|", u"right"), u"     right|"},
	    {"%-10s", FString::Printf(u"%-10s|", u"left"), u"left      |"},
	    {"%.3s", FString::Printf(u"%.3s", u"truncate"), u"tru"},
	    {"%.9s of a shorter text", FString::Printf(u"%.9s|", u"short"), u"short|"},
	    {"%-6.2s pads what the precision left", FString::Printf(u"%-6.2s|", u"abc"), u"ab    |"},
	    {"%*d", FString::Printf(u"%*d", 5, 42), u"   42"},
	    {"%.*f", FString::Printf(u"%.*f", 1, 2.25), u"2.2"},
	    {"plain text", FString::Printf(u"no directives"), u"no directives"},
	    {"mixed", FString::Printf(u"%s has %d items costing %.1f", u"Cart", 3, 9.95), u"Cart has 3 items costing 9.9"},
	    {"non-ASCII %s", FString::Printf(u"%s!", u"\u00e9t\u00e9"), u"\u00e9t\u00e9!"},
	};
	for (const FCase& Case : Cases)
	{
		ExpectText(Case.Actual, Case.Expected, Case.What);
	}
}

TEST(StringPrintfTest, PointerMatchesTheCLibrary)
{
	int32 Target = 0;
	char Expected[64];
	// The C standard leaves the form of %p to the implementation, so the expected text comes from
	// the platform's own library and not from a literal.
	std::snprintf(Expected, sizeof(Expected), "%p", static_cast<void*>(&Target));
	EXPECT_EQ(FString::Printf(u"%p", &Target), FString(Expected));
}

TEST(StringPrintfTest, NegativeNumbersInHexKeepTheirOwnWidth)
{
	ExpectText(FString::Printf(u"%x", int32(-1)), u"ffffffff", "int32");
	// Through C varargs an int8 would be promoted to int and print as ffffffff; the formatter uses
	// the argument's own eight bits.
	ExpectText(FString::Printf(u"%x", int8(-1)), u"ff", "int8");
	ExpectText(FString::Printf(u"%llx", int64(-1)), u"ffffffffffffffff", "int64");
	ExpectText(FString::Printf(u"%d", uint32(0xFFFFFFFF)), u"-1", "uint32 through %d reads as C would");
}

TEST(StringPrintfTest, MismatchedArgumentsPrintSafely)
{
	// Each of these would read the wrong bytes through C varargs; here each prints something sane.
	ExpectText(FString::Printf(u"%s", 42), u"42", "number for %s");
	ExpectText(FString::Printf(u"%d", u"text"), u"text", "string for %d");
	// The fraction is dropped and not rounded, since 2.75 would round to 3.
	ExpectText(FString::Printf(u"%d", 2.75), u"2", "double for %d");
	ExpectText(FString::Printf(u"%.1f", 3), u"3.0", "int for %f");
	ExpectText(FString::Printf(u"%s", static_cast<const TCHAR*>(nullptr)), u"(null)", "null string");
	ExpectText(FString::Printf(u"%s", FString(u"whole")), u"whole", "FString passed whole");
	ExpectText(FString::Printf(u"%s", "utf8 \xC3\xA9"), u"utf8 \u00e9", "narrow string");
}

TEST(StringPrintfTest, MissingArgumentsAndBadDirectivesAreShownAsWritten)
{
	// The first directive uses up the only argument, so the second is copied out unchanged.
	ExpectText(FString::Printf(u"%d and %d", 1), u"1 and %d", "missing argument");
	ExpectText(FString::Printf(u"%n", 5), u"%n", "%n is never written");
	ExpectText(FString::Printf(u"%q", 5), u"%q", "unknown conversion");
	ExpectText(FString::Printf(u"tail %"), u"tail %", "format ends in a directive");
	ExpectText(FString::Printf(u"%d", 1, 2, 3), u"1", "extra arguments are ignored");
	ExpectText(FString::Printf(nullptr), u"", "null format");
}

TEST(StringPrintfTest, LongOutputIsNotTruncated)
{
	const FString Long = FString::ChrN(1000, u'x');
	// 1000 characters and the two angle brackets.
	EXPECT_EQ(FString::Printf(u"<%s>", *Long).Len(), 1002);
	EXPECT_EQ(FString::Printf(u"%300d", 1).Len(), 300);
	// One digit, the point and 200 decimals make 202.
	EXPECT_EQ(FString::Printf(u"%.200f", 1.0).Len(), 202);
}
