/*
 * Feeds the JSON reader malformed, extreme and random text and checks that it reports failure
 * instead of crashing, exhausting the stack or accepting part of a document. Small builders make
 * the input, and most tests push it through ParsesAsValue, which reads with a fresh reader and can
 * hand back the error message. Where the parsed value itself matters, JsonTest::ParseValue
 * supplies it, and a null pointer then means failure. The tests share no mutable state, so they
 * can run in any order.
 */
#include "Dom/JsonObject.h"
#include "JsonTestHelpers.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <random>

using JsonTest::Utf8;

namespace
{
	// Almost two hundred times the 512 levels the reader accepts. It must stay even, because one
	// text below is built from HostileDepth / 2 pairs.
	constexpr int32 HostileDepth = 100000;

	FString Repeat(const TCHAR* Piece, int32 Count)
	{
		FString Result;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Result += Piece;
		}
		return Result;
	}

	// A depth of 3 gives [[[]]], while 0 gives empty text, which is not a document.
	FString NestedArrays(int32 Depth)
	{
		return Repeat(TEXT("["), Depth) + Repeat(TEXT("]"), Depth);
	}

	// The innermost value is a plain 1, which does not count as a level: depth 2 gives
	// {"a":{"a":1}}.
	FString NestedObjects(int32 Depth)
	{
		return Repeat(TEXT("{\"a\":"), Depth) + TEXT("1") + Repeat(TEXT("}"), Depth);
	}

	bool ParsesAsValue(const FString& Text, FString* OutError = nullptr)
	{
		// The reader needs a name because its error message is fetched after the read. OutError is
		// overwritten on success as well.
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
		TSharedPtr<FJsonValue> Value;
		const bool bParsed = FJsonSerializer::Deserialize(Reader, Value);
		if (OutError)
		{
			*OutError = Reader->GetErrorMessage();
		}
		return bParsed;
	}

	/** Text made of the given code units, as a decoder that lets everything through would give it. */
	FString FromUnits(std::initializer_list<TCHAR> Units)
	{
		FString Result;
		for (TCHAR Unit : Units)
		{
			Result.AppendChar(Unit);
		}
		return Result;
	}
}

TEST(JsonHostileInput, DeepNestingFailsWithoutExhaustingTheStack)
{
	// Two of these texts never close their brackets, so the depth error has to come before the end
	// of input is noticed. The fourth opens two levels per piece, 50000 times, to mix both kinds
	// of container.
	const FString Texts[] = {
	    NestedArrays(HostileDepth),
	    Repeat(TEXT("["), HostileDepth),
	    NestedObjects(HostileDepth),
	    Repeat(TEXT("{\"a\":["), HostileDepth / 2),
	    TEXT("{\"model\": ") + NestedArrays(HostileDepth) + TEXT("}"),
	};
	for (const FString& Text : Texts)
	{
		FString Error;
		EXPECT_FALSE(ParsesAsValue(Text, &Error));
		EXPECT_NE(Utf8(Error).find("nested deeper than 512 levels"), std::string::npos) << Utf8(Error);
	}
}

TEST(JsonHostileInput, NestingLimitIsExact)
{
	// The number is pinned here because the message checked in the test above spells out 512.
	EXPECT_EQ(FJsonSerializer::MaxNestingDepth, 512);
	EXPECT_TRUE(ParsesAsValue(NestedArrays(FJsonSerializer::MaxNestingDepth)));
	EXPECT_FALSE(ParsesAsValue(NestedArrays(FJsonSerializer::MaxNestingDepth + 1)));
	EXPECT_TRUE(ParsesAsValue(NestedObjects(FJsonSerializer::MaxNestingDepth)));
	EXPECT_FALSE(ParsesAsValue(NestedObjects(FJsonSerializer::MaxNestingDepth + 1)));
}

TEST(JsonHostileInput, EveryTruncationOfADocumentFails)
{
	const FString Document = TEXT("{\"X_mean\": [1.5, -2e3, 0], \"name\": \"w\\u00e9\\\"x\", \"weights\": [[1, 2], []], \"ok\": true, "
	                              "\"none\": null}");
	ASSERT_TRUE(ParsesAsValue(Document));
	for (int32 Length = 0; Length < Document.Len(); ++Length)
	{
		const FString Prefix = Document.Left(Length);
		TSharedPtr<FJsonObject> Object;
		EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Prefix), Object)) << Utf8(Prefix);
	}
}

TEST(JsonHostileInput, InvalidUtf8BytesNeverCrash)
{
	// Bytes that no UTF-8 decoder accepts, as whatever a file reader made of them.
	const char* const ByteTexts[] = {
	    "\xFF\xFE{}",
	    "{\"a\": \"\xC3\x28\"}",
	    "{\"a\": \"\xED\xA0\x80\"}",
	    "{\"a\": \"\xF8\x88\x80\x80\x80\"}",
	    "{\"\xC0\xAF\": 1}",
	    "[\"\xE2\x82\"]",
	    "\x80",
	};
	for (const char* Bytes : ByteTexts)
	{
		SCOPED_TRACE(Bytes);
		// The results of both reads are ignored: whether such text parses depends on what the
		// decoder put in place of the bad bytes. The test only requires that the reads return.
		const FString Decoded(UTF8_TO_TCHAR(Bytes));
		ParsesAsValue(Decoded);

		FString ByteForByte;
		for (const char* Byte = Bytes; *Byte; ++Byte)
		{
			// Going through uint8 keeps a byte such as 0xFF at U+00FF; where char is signed, a
			// direct cast would extend the sign and give another code unit.
			ByteForByte.AppendChar(static_cast<TCHAR>(static_cast<uint8>(*Byte)));
		}
		ParsesAsValue(ByteForByte);
	}

	// Inside a string, a decoder's replacement characters are ordinary text.
	const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(FString(UTF8_TO_TCHAR("[\"a\xC3\x28z\"]")));
	ASSERT_TRUE(Value.IsValid());
	const FString Text = Value->AsArray()[0]->AsString();
	// Only the two ends are compared, since the middle depends on how many replacement characters
	// the decoder produced.
	EXPECT_EQ(Text[0], TEXT('a'));
	EXPECT_EQ(Text[Text.Len() - 1], TEXT('z'));
}

TEST(JsonHostileInput, LoneSurrogatesInTheText)
{
	// Inside a string an unpaired surrogate becomes U+FFFD; anywhere else it is a syntax error.
	const FString HighInString = FromUnits({TEXT('"'), 0xD800, TEXT('x'), TEXT('"')});
	const FString LowInString = FromUnits({TEXT('"'), 0xDC00, TEXT('"')});
	const FString HighAtEnd = FromUnits({TEXT('"'), TEXT('x'), 0xD83D, TEXT('"')});
	for (const FString& Text : {HighInString, LowInString, HighAtEnd})
	{
		const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(Text);
		ASSERT_TRUE(Value.IsValid());
		EXPECT_NE(Value->AsString().Find(TEXT("\uFFFD")), INDEX_NONE);
	}
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('['), 0xD800, TEXT(']')})));
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('{'), TEXT('}'), 0xDFFF})));
	EXPECT_FALSE(ParsesAsValue(FromUnits({0xD800})));
}

TEST(JsonHostileInput, NulCharactersInTheText)
{
	// The parser underneath stops at a NUL; what follows must not be ignored.
	FString Error;
	// The text is built from units because a literal converted to a string would end at the NUL.
	// Positions count from 1, so the NUL after the two braces is character 3.
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('{'), TEXT('}'), TEXT('\0')}), &Error));
	EXPECT_NE(Utf8(Error).find("character 3: a NUL character"), std::string::npos) << Utf8(Error);
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('{'), TEXT('}'), TEXT('\0'), TEXT('{')})));
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('\0'), TEXT('{'), TEXT('}')})));
	EXPECT_FALSE(ParsesAsValue(FromUnits({TEXT('"'), TEXT('\0'), TEXT('"')})));
}

TEST(JsonHostileInput, HugeNumbersFailTheRead)
{
	for (const TCHAR* Text : {TEXT("1e400"), TEXT("-1e400"), TEXT("{\"bias\": [1, 1e309]}"), TEXT("[1e400, 2]")})
	{
		SCOPED_TRACE(Utf8(Text));
		EXPECT_FALSE(ParsesAsValue(Text));
	}
	// Long digit strings within range are fine.
	EXPECT_TRUE(ParsesAsValue(Repeat(TEXT("9"), 300)));
	// 300 nines are just under 1e300 and fit a double, whose largest value is about 1.8e308; 400
	// nines do not. The next text is 1e-401, which is too small rather than too large, and that is
	// no error.
	EXPECT_FALSE(ParsesAsValue(Repeat(TEXT("9"), 400)));
	EXPECT_TRUE(ParsesAsValue(TEXT("0.") + Repeat(TEXT("0"), 400) + TEXT("1")));
}

TEST(JsonHostileInput, GiantStringsAndArrays)
{
	const int32 GiantLength = 1024 * 1024;
	// Each of these letters takes two bytes in UTF-8, so the length check below would notice bytes
	// being counted as characters.
	const FString Giant = FString::ChrN(GiantLength, TEXT('\u00e9'));
	const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(TEXT("{\"") + Giant + TEXT("\": \"") + Giant + TEXT("\"}"));
	ASSERT_TRUE(Value.IsValid());
	const TSharedPtr<FJsonObject>& Object = Value->AsObject();
	ASSERT_EQ(Object->Values.Num(), 1);
	EXPECT_EQ(Object->GetStringField(Giant).Len(), GiantLength);

	const int32 ElementCount = 250000;
	// The 250000 pieces each end in a comma, so the closing 1 is needed to make the array valid
	// and brings the count to 250001.
	const TSharedPtr<FJsonValue> Array = JsonTest::ParseValue(TEXT("[") + Repeat(TEXT("0,"), ElementCount) + TEXT("1]"));
	ASSERT_TRUE(Array.IsValid());
	EXPECT_EQ(Array->AsArray().Num(), ElementCount + 1);
	EXPECT_EQ(Array->AsArray().Last()->AsNumber(), 1.0);
}

TEST(JsonHostileInput, RandomTextNeverCrashesAndWhatParsesRoundTrips)
{
	// A JSON-heavy alphabet so that many inputs get deep into the grammar before failing.
	const TCHAR Alphabet[] = TEXT("{}[]\":,.-+eE0123456789 \n\\utrufalsn\u00e9\xD800\xDC00");
	// The array size includes the terminating zero, which must not be picked.
	const int32 AlphabetSize = static_cast<int32>(UE_ARRAY_COUNT(Alphabet)) - 1;
	// A fixed seed repeats the same texts from run to run with the same standard library, so a
	// failure can be reproduced.
	std::mt19937 Random(20240229);
	std::uniform_int_distribution<int32> PickChar(0, AlphabetSize - 1);
	std::uniform_int_distribution<int32> PickLength(0, 40);
	int32 Parsed = 0;
	for (int32 Attempt = 0; Attempt < 20000; ++Attempt)
	{
		FString Text;
		const int32 Length = PickLength(Random);
		for (int32 Index = 0; Index < Length; ++Index)
		{
			Text.AppendChar(Alphabet[PickChar(Random)]);
		}
		const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(Text);
		if (!Value.IsValid())
		{
			continue;
		}
		++Parsed;
		FString Written;
		ASSERT_TRUE(FJsonSerializer::Serialize(Value, FString(), TJsonWriterFactory<>::Create(&Written))) << Utf8(Text);
		const TSharedPtr<FJsonValue> Reread = JsonTest::ParseValue(Written);
		ASSERT_TRUE(Reread.IsValid()) << Utf8(Text) << " was written as " << Utf8(Written);
		// Values are compared instead of texts, because spacing, escapes and number spelling may
		// change on writing.
		EXPECT_TRUE(FJsonValue::CompareEqual(*Value, *Reread)) << Utf8(Text) << " was written as " << Utf8(Written);
	}
	// Without this the loop could skip every input and the test would pass having checked nothing.
	EXPECT_GT(Parsed, 0) << "the alphabet should let some inputs parse";
}
