/*
 * Pins down the behaviour of FString from construction to fatal misuse. Two rules run through the
 * tests: the comparison operators and the searches ignore case unless told otherwise, while Equals
 * and Compare respect it by default. For that reason results are mostly checked with Equals, which
 * also catches a wrong case. Many tests are tables of inputs and expected results, and the failure
 * message names the entry. Out-of-range substrings are clamped, but out-of-range indexing,
 * insertion and removal end the process.
 */
#include "Containers/UnrealString.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

TEST(UnrealStringTest, EmptyStringDereferencesToAnEmptyLiteral)
{
	const FString Empty;
	// The character array of an empty string has no terminator of its own, so the dereference has
	// to supply a valid pointer to one.
	ASSERT_NE(*Empty, nullptr);
	EXPECT_EQ((*Empty)[0], u'\0');
	EXPECT_EQ(Empty.Len(), 0);
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_TRUE(FString(u"").GetCharArray().IsEmpty()) << "an empty string holds no terminator";
}

TEST(UnrealStringTest, ConstructionAndLength)
{
	const FString Wide(u"h\u00e9llo");
	EXPECT_EQ(Wide.Len(), 5);
	EXPECT_EQ(FCString::Strcmp(*Wide, u"h\u00e9llo"), 0);
	EXPECT_EQ(FString("h\xC3\xA9llo"), Wide) << "narrow text is UTF-8";
	// The count comes first and takes three characters of the longer text.
	EXPECT_EQ(FString(3, u"abcdef"), u"abc");
	EXPECT_EQ(FString(static_cast<const TCHAR*>(nullptr)).Len(), 0);
	// U+1F600 lies outside the basic plane and needs a surrogate pair, hence 2 for one visible
	// character.
	EXPECT_EQ(FString(u"\U0001F600").Len(), 2) << "Len counts code units";
}

TEST(UnrealStringTest, EqualityOperatorsIgnoreCaseButEqualsDoesNotByDefault)
{
	const FString Mixed(u"Hello World");
	EXPECT_TRUE(Mixed == FString(u"hello world"));
	EXPECT_TRUE(Mixed == u"HELLO WORLD");
	EXPECT_TRUE(u"hello WORLD" == Mixed);
	EXPECT_FALSE(Mixed != u"hello world");
	// A missing last letter must count as a difference, so the comparison may not stop at the end
	// of the shorter text.
	EXPECT_FALSE(Mixed == u"Hello Worl");
	EXPECT_FALSE(Mixed.Equals(u"hello world"));
	EXPECT_TRUE(Mixed.Equals(u"hello world", ESearchCase::IgnoreCase));
	EXPECT_TRUE(Mixed.Equals(u"Hello World", ESearchCase::CaseSensitive));
	EXPECT_FALSE(Mixed.Equals(u"Hello Worl")) << "a literal that is a prefix";
	EXPECT_FALSE(Mixed.Equals(u"Hello World!")) << "a literal that goes on";
	EXPECT_TRUE(FString().Equals(u""));
	EXPECT_TRUE(FString().Equals(static_cast<const TCHAR*>(nullptr))) << "no text is the empty string";
	EXPECT_FALSE(Mixed.Equals(static_cast<const TCHAR*>(nullptr)));
	// The FString holds three characters with a zero in the middle, while the literal counts as
	// just the a before its terminator.
	EXPECT_FALSE(FString(std::u16string_view(u"a\0b", 3)).Equals(u"a")) << "a literal ends at its first NUL";
	EXPECT_TRUE(FString(u"\u00C9t\u00E9") == u"\u00E9T\u00C9") << "Latin-1 letters fold too";
}

TEST(UnrealStringTest, CompareOrders)
{
	EXPECT_LT(FString(u"apple").Compare(u"banana"), 0);
	// Case counts by default, and lowercase b (0x62) sorts after uppercase B (0x42).
	EXPECT_GT(FString(u"b").Compare(u"B"), 0);
	EXPECT_EQ(FString(u"b").Compare(u"B", ESearchCase::IgnoreCase), 0);
	EXPECT_LT(FString(u"ab").Compare(u"abc"), 0);
	EXPECT_TRUE(FString(u"Apple") < FString(u"banana")) << "< ignores case";
}

TEST(UnrealStringTest, PathJoinPutsExactlyOneSlash)
{
	struct FCase
	{
		const TCHAR* Left;
		const TCHAR* Right;
		const TCHAR* Expected;
	};
	// Runs of slashes on either side of the join collapse into one, as in the fourth entry. When
	// one side is empty, no slash is added at all.
	const FCase Cases[] = {
	    {u"C:/Game", u"Models/weather_model.json", u"C:/Game/Models/weather_model.json"},
	    {u"C:/Game/", u"Models", u"C:/Game/Models"},
	    {u"C:/Game", u"/Models", u"C:/Game/Models"},
	    {u"C:/Game//", u"//Models", u"C:/Game/Models"},
	    {u"/", u"etc", u"/etc"},
	    {u"", u"Models", u"Models"},
	    {u"Dir", u"", u"Dir"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE((FString(Case.Left) / Case.Right).Equals(Case.Expected))
		    << TCHAR_TO_UTF8(Case.Left) << " / " << TCHAR_TO_UTF8(Case.Right) << " gave "
		    << TCHAR_TO_UTF8(*(FString(Case.Left) / Case.Right));
	}
	FString Path(u"Root");
	Path /= FString(u"Sub");
	Path /= u"File.txt";
	EXPECT_TRUE(Path.Equals(u"Root/Sub/File.txt"));
	// A literal on the left needs its own operator overload, which this line covers.
	EXPECT_TRUE((u"A" / FString(u"B")).Equals(u"A/B"));
}

TEST(UnrealStringTest, ConcatenationAndAppend)
{
	FString Text = FString(u"ab") + u"cd";
	Text += u'e';
	Text += FString(u"fg");
	// AppendChar returns the string, which allows the chained call.
	Text.AppendChar(u'h').AppendInt(-12);
	EXPECT_TRUE(Text.Equals(u"abcdefgh-12"));
	EXPECT_TRUE((u"<" + Text.Left(2) + u">").Equals(u"<ab>"));

	FString Self(u"xy");
	// The argument points into the string's own buffer, which may move as it grows, so Append has
	// to cope with a source that is part of its target.
	Self.Append(*Self);
	EXPECT_TRUE(Self.Equals(u"xyxy")) << "appending itself";
}

TEST(UnrealStringTest, SubstringsClampTheirRanges)
{
	const FString Text(u"abcdef");
	struct FCase
	{
		FString Result;
		const TCHAR* Expected;
	};
	// Ranges are cut to the text and never fail. Mid(-2, 4) covers positions -2 to 1, of which 0
	// and 1 exist, so it gives ab and not the first four characters. Negative counts give an empty
	// string.
	const FCase Cases[] = {
	    {Text.Left(2), u"ab"},     {Text.Left(10), u"abcdef"}, {Text.Left(-1), u""},        {Text.LeftChop(2), u"abcd"},
	    {Text.LeftChop(10), u""},  {Text.Right(2), u"ef"},     {Text.Right(10), u"abcdef"}, {Text.RightChop(2), u"cdef"},
	    {Text.RightChop(10), u""}, {Text.Mid(2), u"cdef"},     {Text.Mid(2, 2), u"cd"},     {Text.Mid(4, 10), u"ef"},
	    {Text.Mid(10, 2), u""},    {Text.Mid(-2, 4), u"ab"},   {Text.Mid(2, -1), u""},
	};
	for (int32 Index = 0; Index < static_cast<int32>(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		EXPECT_TRUE(Cases[Index].Result.Equals(Cases[Index].Expected))
		    << "case " << Index << " gave " << TCHAR_TO_UTF8(*Cases[Index].Result);
	}
}

TEST(UnrealStringTest, FindContainsStartsEnds)
{
	const FString Text(u"Hello hello");
	EXPECT_EQ(Text.Find(u"hello"), 0) << "Find ignores case by default";
	// The capital H at 0 no longer matches, so the hit is the second word.
	EXPECT_EQ(Text.Find(u"hello", ESearchCase::CaseSensitive), 6);
	EXPECT_EQ(Text.Find(u"HELLO", ESearchCase::IgnoreCase, ESearchDir::FromEnd), 6);
	// Starting at position 1 skips the match at 0, yet the result still counts from the start of
	// the text.
	EXPECT_EQ(Text.Find(u"hello", ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 6);
	EXPECT_EQ(Text.Find(u"xyz"), INDEX_NONE);
	// Empty search text is never found, unlike in strstr, where it matches at the start.
	EXPECT_EQ(Text.Find(u""), INDEX_NONE);
	EXPECT_TRUE(Text.Contains(u"LO HE"));
	EXPECT_FALSE(Text.Contains(u"LO HE", ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.StartsWith(u"HELLO"));
	EXPECT_FALSE(Text.StartsWith(u"HELLO", ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(u"LLO"));
	EXPECT_FALSE(Text.EndsWith(u"Hello hello!"));
	int32 Index = 0;
	EXPECT_TRUE(Text.FindChar(u'l', Index));
	// The letter l stands at 2, 3, 8 and 9, so the first and last searches give 2 and 9.
	EXPECT_EQ(Index, 2);
	EXPECT_TRUE(Text.FindLastChar(u'l', Index));
	EXPECT_EQ(Index, 9);
	EXPECT_FALSE(Text.FindChar(u'z', Index));
	// A failed search overwrites the earlier 9, so callers can't rely on the old index being kept.
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(UnrealStringTest, CaseAndTrimming)
{
	EXPECT_TRUE(FString(u"MiXeD 1").ToUpper().Equals(u"MIXED 1"));
	EXPECT_TRUE(FString(u"MiXeD 1").ToLower().Equals(u"mixed 1"));
	const FString Padded(u" \t a b \r\n");
	EXPECT_TRUE(Padded.TrimStartAndEnd().Equals(u"a b"));
	EXPECT_TRUE(Padded.TrimStart().Equals(u"a b \r\n"));
	EXPECT_TRUE(Padded.TrimEnd().Equals(u" \t a b"));
	EXPECT_TRUE(FString(u"   ").TrimStartAndEnd().IsEmpty());
	bool bRemoved = false;
	EXPECT_TRUE(FString(u"\"q\"").TrimQuotes(&bRemoved).Equals(u"q"));
	EXPECT_TRUE(bRemoved);
}

TEST(UnrealStringTest, SplitAtFirstOrLast)
{
	const FString Path(u"Dir/Sub/File.txt");
	FString Left;
	FString Right;
	// The separator belongs to neither half, and just the first one splits, so Right keeps its own
	// slash.
	ASSERT_TRUE(Path.Split(u"/", &Left, &Right));
	EXPECT_TRUE(Left.Equals(u"Dir"));
	EXPECT_TRUE(Right.Equals(u"Sub/File.txt"));
	ASSERT_TRUE(Path.Split(u"/", &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_TRUE(Left.Equals(u"Dir/Sub"));
	EXPECT_TRUE(Right.Equals(u"File.txt"));

	// Gives Left a known value to show that a failed split leaves its output alone.
	Left = u"unchanged";
	EXPECT_FALSE(Path.Split(u"|", &Left, nullptr));
	EXPECT_TRUE(Left.Equals(u"unchanged"));

	FString Self(u"key=value");
	// Self is both the source and the left output. Both halves have to be taken before Self is
	// overwritten, or Right would be cut from the shortened text.
	ASSERT_TRUE(Self.Split(u"=", &Self, &Right)) << "the output may be the string itself";
	EXPECT_TRUE(Self.Equals(u"key"));
	EXPECT_TRUE(Right.Equals(u"value"));
}

TEST(UnrealStringTest, ParseIntoArray)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Delimiter;
		bool bCullEmpty;
		TArray<FString> Expected;
	};
	// Without culling, the four commas in the third entry give five pieces, three of them empty.
	// Empty text follows the same rule: one empty piece when they are kept, none when they are
	// culled.
	const FCase Cases[] = {
	    {u"a,b,c", u",", true, {u"a", u"b", u"c"}},
	    {u",a,,b,", u",", true, {u"a", u"b"}},
	    {u",a,,b,", u",", false, {u"", u"a", u"", u"b", u""}},
	    {u"a::b::c", u"::", true, {u"a", u"b", u"c"}},
	    {u"", u",", true, {}},
	    {u"", u",", false, {u""}},
	    {u"abc", u",", true, {u"abc"}},
	};
	for (const FCase& Case : Cases)
	{
		// Old content in the output array shows that the parse clears it and does not append.
		TArray<FString> Parts = {u"stale"};
		EXPECT_EQ(FString(Case.Text).ParseIntoArray(Parts, Case.Delimiter, Case.bCullEmpty), Case.Expected.Num());
		EXPECT_EQ(Parts, Case.Expected) << TCHAR_TO_UTF8(Case.Text);
	}

	TArray<FString> Lines;
	// All three line endings, \r\n, \n and \r, end a line here, and the blank line before three is
	// dropped.
	FString(u"one\r\ntwo\n\nthree\r").ParseIntoArrayLines(Lines);
	EXPECT_EQ(Lines, TArray<FString>({u"one", u"two", u"three"}));

	TArray<FString> Words;
	FString(u" a\tb  c\n").ParseIntoArrayWS(Words);
	EXPECT_EQ(Words, TArray<FString>({u"a", u"b", u"c"}));
}

TEST(UnrealStringTest, ReplaceAndReplaceInline)
{
	EXPECT_TRUE(FString(u"a-b-c").Replace(u"-", u"+").Equals(u"a+b+c"));
	EXPECT_TRUE(FString(u"aXbxc").Replace(u"x", u"").Equals(u"abc")) << "ignores case by default";
	EXPECT_TRUE(FString(u"aXbxc").Replace(u"x", u"", ESearchCase::CaseSensitive).Equals(u"aXbc"));
	// Each of the three letters doubles once, giving six. Scanning the inserted text again would
	// keep finding matches without end.
	EXPECT_TRUE(FString(u"aaa").Replace(u"a", u"aa").Equals(u"aaaaaa")) << "replacements are not rescanned";

	FString Text(u"one two two");
	EXPECT_EQ(Text.ReplaceInline(u"two", u"2"), 2);
	EXPECT_TRUE(Text.Equals(u"one 2 2"));
	// Empty search text matches nothing, so the count is 0.
	EXPECT_EQ(Text.ReplaceInline(u"", u"x"), 0);
}

TEST(UnrealStringTest, NumbersAndNumericChecks)
{
	EXPECT_TRUE(FString::FromInt(-42).Equals(u"-42"));
	struct FCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	// Accepts an optional sign, digits and one point. Exponents and leading spaces are refused, so
	// some text that LexFromString reads as a number is not numeric here.
	const FCase Cases[] = {
	    {u"12", true}, {u"-1.5", true}, {u"+.5", true}, {u"1.2.3", false}, {u"", false}, {u"-", false}, {u"1e5", false}, {u" 1", false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << TCHAR_TO_UTF8(Case.Text);
	}
}

TEST(UnrealStringTest, SanitizeFloatKeepsOneFractionalDigit)
{
	struct FCase
	{
		double Value;
		const TCHAR* Expected;
	};
	// Output is limited to six decimals, with trailing zeros removed down to one digit. That hides
	// the error of 0.1f, which widens to about 0.100000001, and turns 1e-9 into 0.0. Negative zero
	// loses its sign.
	const FCase Cases[] = {
	    {1.0, u"1.0"},     {0.5, u"0.5"},
	    {-3.25, u"-3.25"}, {0.1f, u"0.1"},
	    {100.0, u"100.0"}, {1234567.0, u"1234567.0"},
	    {0.0, u"0.0"},     {-0.0, u"0.0"},
	    {1e-9, u"0.0"},    {0.123456789, u"0.123457"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(FString::SanitizeFloat(Case.Value).Equals(Case.Expected))
		    << Case.Value << " gave " << TCHAR_TO_UTF8(*FString::SanitizeFloat(Case.Value));
	}
	// The second argument is the minimum number of fractional digits: 0 allows a bare 2, and 3
	// pads 2.5 to 2.500.
	EXPECT_TRUE(FString::SanitizeFloat(2.0, 0).Equals(u"2"));
	EXPECT_TRUE(FString::SanitizeFloat(2.5, 3).Equals(u"2.500"));
}

TEST(UnrealStringTest, HashAgreesWithCaseInsensitiveEquality)
{
	// Strings that compare equal must hash alike, or a set or map keyed by FString would miss
	// entries that differ in case.
	EXPECT_EQ(GetTypeHash(FString(u"Weather")), GetTypeHash(FString(u"wEATHER")));
	EXPECT_NE(GetTypeHash(FString(u"Weather")), GetTypeHash(FString(u"Weathe")));
}

TEST(UnrealStringTest, InsertRemoveAndPadding)
{
	FString Text(u"ace");
	// Positions refer to the text as it is at each call: ace becomes abce, and then the d goes in
	// at 3 to make abcde.
	Text.InsertAt(1, u'b');
	Text.InsertAt(3, FString(u"d"));
	EXPECT_TRUE(Text.Equals(u"abcde"));
	Text.RemoveAt(1, 3);
	EXPECT_TRUE(Text.Equals(u"ae"));
	Text.RemoveAt(0, 2);
	EXPECT_TRUE(Text.IsEmpty());
	// With all characters gone, the dereference must still give a valid pointer.
	EXPECT_NE(*Text, nullptr);
	EXPECT_TRUE(FString(u"7").LeftPad(3).Equals(u"  7"));
	EXPECT_TRUE(FString(u"7").RightPad(3).Equals(u"7  "));
	EXPECT_TRUE(FString::ChrN(3, u'x').Equals(u"xxx"));
	EXPECT_TRUE(FString(u"abc").Reverse().Equals(u"cba"));
}

TEST(UnrealStringTest, JoinPutsSeparatorsBetweenElements)
{
	const TArray<FString> Parts = {u"a", u"b", u"c"};
	EXPECT_TRUE(FString::Join(Parts, u", ").Equals(u"a, b, c"));
	EXPECT_TRUE(FString::Join(TArray<FString>(), u", ").IsEmpty());
}

TEST(UnrealStringDeathTest, OutOfRangeCharacterAccessIsFatal)
{
	FString Text(u"abc");
	// The size in the message is 3, so the terminator does not count as an element that can be
	// indexed.
	EXPECT_DEATH((void)Text[3], "out of bounds: 3 from an array of size 3");
	FString Empty;
	EXPECT_DEATH((void)Empty[0], "out of bounds");
	EXPECT_DEATH(Text.InsertAt(5, u'x'), "out of bounds");
	// One character remains from position 2, so removing two runs past the end. The start index
	// alone would be valid.
	EXPECT_DEATH(Text.RemoveAt(2, 2), "out of bounds");
}
