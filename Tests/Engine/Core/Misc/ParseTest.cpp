/*
 * Checks how values, booleans and bare switches are picked out of a command line. Most value
 * lookups share one sample line whose entries are laid out to mislead a plain substring search.
 * Tables list the string and switch cases, and each failure prints the key or stream concerned.
 */
#include "Misc/Parse.h"

#include "TestStrings.h"

#include <gtest/gtest.h>

namespace
{
	// "MiniMap=" comes before "Map=" and contains it, and a quoted "Port=1" comes before the real
	// port, so a search that ignores word starts or quotes returns the wrong value.
	const TCHAR* const Line = TEXT("-MiniMap=Small -Map=\"/Game/Maps/Sample Level\" -Frames=300 -Scale=0.25 ")
	    TEXT("-Names=A,B -Args=(x) -Note=\"Port=1\" -Port=7777 /NoSound -Fast=On");

	struct FStringValueCase
	{
		const TCHAR* Match;
		// When true, an unquoted value ends at a comma or closing parenthesis: "A,B" gives "A" and
		// "(x)" gives "(x".
		bool bStopOnSeparator;
		bool bFound;
		const char* Expected;
	};

	TEST(ParseTest, StringValuesHonourQuotesSeparatorsAndWordBoundaries)
	{
		const FStringValueCase Cases[] = {
		    {TEXT("Map="), true, true, "/Game/Maps/Sample Level"},
		    {TEXT("minimap="), true, true, "Small"},
		    {TEXT("Names="), true, true, "A"},
		    {TEXT("Names="), false, true, "A,B"},
		    {TEXT("Args="), true, true, "(x"},
		    {TEXT("Port="), true, true, "7777"}, // not the quoted "Port=1" before it
		    {TEXT("Missing="), true, false, ""},
		};
		for (const FStringValueCase& Case : Cases)
		{
			FString Value;
			EXPECT_EQ(FParse::Value(Line, Case.Match, Value, Case.bStopOnSeparator), Case.bFound) << TCHAR_TO_UTF8(Case.Match);
			EXPECT_EQ(ToUtf8(Value), Case.Expected) << TCHAR_TO_UTF8(Case.Match);
		}
	}

	TEST(ParseTest, NumbersAndNamesAreReadAfterTheMatch)
	{
		int32 Frames = 0;
		uint32 Port = 0;
		float Scale = 0.0f;
		double ScaleDouble = 0.0;
		int64 Big = 0;
		FName Map;
		EXPECT_TRUE(FParse::Value(Line, TEXT("Frames="), Frames));
		EXPECT_TRUE(FParse::Value(Line, TEXT("Port="), Port));
		EXPECT_TRUE(FParse::Value(Line, TEXT("Scale="), Scale));
		EXPECT_TRUE(FParse::Value(Line, TEXT("Scale="), ScaleDouble));
		// 8589934592 is 2 to the power 33, so it would be lost if parsed through 32 bits.
		EXPECT_TRUE(FParse::Value(TEXT("-Big=8589934592"), TEXT("Big="), Big));
		EXPECT_TRUE(FParse::Value(Line, TEXT("MiniMap="), Map));
		EXPECT_EQ(Frames, 300);
		EXPECT_EQ(Port, 7777u);
		EXPECT_EQ(Scale, 0.25f);
		EXPECT_EQ(ScaleDouble, 0.25);
		EXPECT_EQ(Big, 8589934592LL);
		EXPECT_TRUE(Map == FName(TEXT("Small")));
		// A failed lookup must leave the caller's default in place.
		int32 Untouched = 5;
		EXPECT_FALSE(FParse::Value(Line, TEXT("Width="), Untouched));
		EXPECT_EQ(Untouched, 5);
	}

	TEST(ParseTest, BoolAcceptsTheUsualWords)
	{
		bool bFast = false;
		EXPECT_TRUE(FParse::Bool(Line, TEXT("Fast="), bFast));
		EXPECT_TRUE(bFast);
		bool bValue = true;
		EXPECT_TRUE(FParse::Bool(TEXT("-X=false"), TEXT("X="), bValue));
		EXPECT_FALSE(bValue);
		// The key is present but its word is not a known boolean, which fails just like the absent
		// key below.
		EXPECT_FALSE(FParse::Bool(TEXT("-X=maybe"), TEXT("X="), bValue));
		EXPECT_FALSE(FParse::Bool(TEXT("-Y=1"), TEXT("X="), bValue));
	}

	struct FParamCase
	{
		const TCHAR* Stream;
		const TCHAR* Param;
		bool bExpected;
	};

	TEST(ParseTest, ParamsMustStandAsWholeWords)
	{
		// A switch needs a leading "-" or "/" at the start of a word and outside quotes.
		// "x-NoSound" fails because its dash is inside a word, and the bare "NoSound" because it
		// has no dash.
		const FParamCase Cases[] = {
		    {TEXT("-NoSound"), TEXT("NoSound"), true},      {TEXT("-game /nosound -log"), TEXT("NoSound"), true},
		    {TEXT("-NoSoundEver"), TEXT("NoSound"), false}, {TEXT("-Map=NoSound"), TEXT("NoSound"), false},
		    {TEXT("x-NoSound"), TEXT("NoSound"), false},    {TEXT("-Note=\"a -NoSound b\""), TEXT("NoSound"), false},
		    {TEXT("NoSound"), TEXT("NoSound"), false},      {TEXT(""), TEXT("NoSound"), false},
		};
		for (const FParamCase& Case : Cases)
		{
			EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected) << TCHAR_TO_UTF8(Case.Stream);
		}
	}
}
