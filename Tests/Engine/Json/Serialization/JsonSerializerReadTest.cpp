/*
 * Checks what the JSON reader makes of ordinary text: which documents it accepts, what values come
 * out, and how it reports failure. FJsonSerializer::Deserialize is called with three kinds of
 * output, namely any value, an object or an array, and the last two also fail when valid text has
 * another kind at the top. Tests that look at errors hold on to the reader, since the message and
 * position are stored there and not in the output.
 */
#include "Dom/JsonObject.h"
#include "JsonTestHelpers.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

using JsonTest::Utf8;

namespace
{
	// Either of the last two flags implies bIsValue, and they are never both set; a scalar such as
	// 1 sets bIsValue alone. The rows also fix some choices: a leading byte order mark is skipped,
	// 1e-400 is accepted while 1e400 is not, and an escaped lone surrogate is an error.
	struct FDocumentCase
	{
		const TCHAR* Text;
		bool bIsValue;
		bool bIsObject;
		bool bIsArray;
	};

	// What each text parses to: any value at all, an object at the top, an array at the top.
	const FDocumentCase DocumentCases[] = {
	    {TEXT("{}"), true, true, false},
	    {TEXT("{\"a\": 1, \"b\": [true, null, \"x\"]}"), true, true, false},
	    {TEXT("\n\t {\"a\": 1}\r\n "), true, true, false},
	    {TEXT("[]"), true, false, true},
	    {TEXT("[1, 2]"), true, false, true},
	    {TEXT("1"), true, false, false},
	    {TEXT("-0.5e-3"), true, false, false},
	    {TEXT("\"text\""), true, false, false},
	    {TEXT("true"), true, false, false},
	    {TEXT("null"), true, false, false},
	    {TEXT("1e-400"), true, false, false},
	    {TEXT("\xFEFF{}"), true, true, false},
	    {TEXT(""), false, false, false},
	    {TEXT("   "), false, false, false},
	    {TEXT("{"), false, false, false},
	    {TEXT("{\"a\":"), false, false, false},
	    {TEXT("{\"a\": 1"), false, false, false},
	    {TEXT("[1, 2"), false, false, false},
	    {TEXT("\"unterminated"), false, false, false},
	    {TEXT("{\"a\": 1,}"), false, false, false},
	    {TEXT("[1,]"), false, false, false},
	    {TEXT("{} x"), false, false, false},
	    {TEXT("{}{}"), false, false, false},
	    {TEXT("[] []"), false, false, false},
	    {TEXT("{\"a\" 1}"), false, false, false},
	    {TEXT("{'a': 1}"), false, false, false},
	    {TEXT("{a: 1}"), false, false, false},
	    {TEXT("// comment\n{}"), false, false, false},
	    {TEXT("{\"a\": tru}"), false, false, false},
	    {TEXT("NaN"), false, false, false},
	    {TEXT("Infinity"), false, false, false},
	    {TEXT("01"), false, false, false},
	    {TEXT("1."), false, false, false},
	    {TEXT(".5"), false, false, false},
	    {TEXT("+1"), false, false, false},
	    {TEXT("-"), false, false, false},
	    {TEXT("1e400"), false, false, false},
	    {TEXT("[-1e400]"), false, false, false},
	    {TEXT("{\"a\": {\"b\": 1e999}}"), false, false, false},
	    {TEXT("\"raw\ttab\""), false, false, false},
	    {TEXT("\"\\x41\""), false, false, false},
	    {TEXT("\"\\uD83D\""), false, false, false},
	    {TEXT("\"\\uDE00\""), false, false, false},
	};
}

TEST(JsonSerializerRead, TableOfDocuments)
{
	for (const FDocumentCase& Case : DocumentCases)
	{
		SCOPED_TRACE(Utf8(Case.Text));
		TSharedPtr<FJsonValue> Value;
		// Every read gets its own reader and a fresh output, so no outcome can leak from one kind
		// of output to the next.
		EXPECT_EQ(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Text), Value), Case.bIsValue);
		EXPECT_EQ(Value.IsValid(), Case.bIsValue);

		TSharedPtr<FJsonObject> Object;
		EXPECT_EQ(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Text), Object), Case.bIsObject);
		EXPECT_EQ(Object.IsValid(), Case.bIsObject);

		TArray<TSharedPtr<FJsonValue>> Array;
		// An array has no null state to check, so the return value alone tells the outcome.
		EXPECT_EQ(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Text), Array), Case.bIsArray);
	}
}

TEST(JsonSerializerRead, FailureLeavesTheOutputAsItWas)
{
	const TSharedPtr<FJsonObject> Previous = MakeShared<FJsonObject>();
	// One text for each way to fail: valid JSON of the wrong kind, a syntax error, and no text at
	// all.
	for (const TCHAR* Text : {TEXT("[1]"), TEXT("{\"a\": }"), TEXT("")})
	{
		SCOPED_TRACE(Utf8(Text));
		TSharedPtr<FJsonObject> Object = Previous;
		EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object));
		// The pointers are compared, so replacing the object with an equal one would fail too.
		EXPECT_EQ(Object.Get(), Previous.Get());
	}
	// The array starts with one element because an empty one could not show whether a failed read
	// had cleared it.
	TArray<TSharedPtr<FJsonValue>> Array = {MakeShared<FJsonValueNull>()};
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("{}")), Array));
	EXPECT_EQ(Array.Num(), 1);
}

TEST(JsonSerializerRead, NumbersBecomeDoubles)
{
	const TSharedPtr<FJsonValue> Value =
	    JsonTest::ParseValue(TEXT("[0, -0, 1, -1, 1.5, 1e3, 1E-2, 9007199254740993, 18446744073709551615, -9223372036854775808, "
	                              "123456789012345678901234567890, 1e-400, 0.1]"));
	ASSERT_TRUE(Value.IsValid());
	// Integers beyond 2^53 round to the nearest double: 9007199254740993 lies halfway between two
	// and goes to the even one, ending in 992, while 2^64 - 1 goes up to 2^64. 1e-400 is below the
	// smallest double and becomes 0.
	const double Expected[] = {
	    0, 0, 1, -1, 1.5, 1000, 0.01, 9007199254740992.0, 18446744073709551616.0, -9223372036854775808.0, 1.2345678901234568e29, 0, 0.1};
	const TArray<TSharedPtr<FJsonValue>>& Numbers = Value->AsArray();
	// This has to stop the test on a mismatch, because the loop indexes Expected by the length of
	// the parsed array.
	ASSERT_EQ(Numbers.Num(), static_cast<int32>(UE_ARRAY_COUNT(Expected)));
	for (int32 Index = 0; Index < Numbers.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Numbers[Index]->Type, EJson::Number);
		// The comparison treats -0 and 0 as equal, so the sign of the second number is not
		// checked.
		EXPECT_EQ(Numbers[Index]->AsNumber(), Expected[Index]);
	}
}

TEST(JsonSerializerRead, StringsAreUnescapedIntoUtf16)
{
	// The second string spells its characters as JSON escapes, the third holds the same characters
	// directly, and both must give the same code units.
	const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(
	    TEXT("[\"\\\" \\\\ \\/ \\b \\f \\n \\r \\t\", \"\\u00e9\\u6F22\\uD83D\\uDE00\", \"\u00e9\u6f22\U0001F600\", \"a\\u0000b\"]"));
	ASSERT_TRUE(Value.IsValid());
	const TArray<TSharedPtr<FJsonValue>>& Strings = Value->AsArray();
	ASSERT_EQ(Strings.Num(), 4);
	EXPECT_EQ(Utf8(Strings[0]->AsString()), "\" \\ / \b \f \n \r \t");
	const FString Escaped = Strings[1]->AsString();
	const FString Raw = Strings[2]->AsString();
	EXPECT_TRUE(Escaped.Equals(TEXT("\u00e9\u6f22\U0001F600"), ESearchCase::CaseSensitive)) << Utf8(Escaped);
	EXPECT_TRUE(Raw.Equals(Escaped, ESearchCase::CaseSensitive)) << Utf8(Raw);
	EXPECT_EQ(Raw.Len(), 4) << "one unit each for the first two, a surrogate pair for the last";
	const FString WithNul = Strings[3]->AsString();
	// The value is a, NUL, b. The length is asserted first because the next lines index up to 2.
	ASSERT_EQ(WithNul.Len(), 3) << "an escaped NUL must not end the string";
	EXPECT_EQ(WithNul[1], TEXT('\0'));
	EXPECT_EQ(WithNul[2], TEXT('b'));
}

TEST(JsonSerializerRead, DuplicateFieldsKeepTheLastValue)
{
	TSharedPtr<FJsonObject> Object;
	ASSERT_TRUE(
	    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("{\"a\": 1, \"b\": 2, \"a\": 3, \"B\": [4], \"c\": 5}")), Object));
	// Names match without regard to case, so "B" replaces "b" just as the second "a" replaces the
	// first. Five fields therefore leave three, and "b" changes from the number 2 to the array
	// [4].
	EXPECT_EQ(Object->Values.Num(), 3);
	EXPECT_EQ(Object->GetNumberField(TEXT("a")), 3.0);
	EXPECT_EQ(Object->GetArrayField(TEXT("b")).Num(), 1);
}

TEST(JsonSerializerRead, FieldsKeepDocumentOrder)
{
	TSharedPtr<FJsonObject> Object;
	ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("{\"z\": 1, \"a\": 2, \"m\": 3}")), Object));
	std::string Keys;
	for (const auto& Pair : Object->Values)
	{
		Keys += Utf8(Pair.Key);
	}
	// The names are out of alphabetical order in the text, so a sorted container would give "amz".
	EXPECT_EQ(Keys, "zam");
}

TEST(JsonSerializerRead, ErrorsTellWhatAndWhereInCharacters)
{
	struct FCase
	{
		const TCHAR* Text;
		// Lines and characters both count from 1, and characters start again on each line.
		uint32 Line;
		uint32 Character;
		const char* Reason;
	};
	const FCase Cases[] = {
	    {TEXT("{\n  \"a\": 1,\n  \"b\" 2\n}"), 3, 7, "expected ':'"},
	    // The two-byte letter counts as one character.
	    {TEXT("{\"\u00e9\": x}"), 1, 7, "invalid literal"},
	    {TEXT("[1, 2"), 1, 6, "unexpected end of input"},
	    {TEXT("[1e400]"), 1, 6, "number overflow"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Text));
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Case.Text);
		TSharedPtr<FJsonValue> Value;
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Value));
		EXPECT_EQ(Reader->GetLineNumber(), Case.Line);
		EXPECT_EQ(Reader->GetCharacterNumber(), Case.Character);
		const std::string Message = Utf8(Reader->GetErrorMessage());
		EXPECT_NE(Message.find(Case.Reason), std::string::npos) << Message;
		// The position appears twice, in the accessors and in the message, and the two must agree.
		EXPECT_NE(Message.find("line " + std::to_string(Case.Line) + ", character " + std::to_string(Case.Character)), std::string::npos)
		    << Message;
	}
}

TEST(JsonSerializerRead, WrongTopLevelKindIsNamed)
{
	// The text is valid JSON, so the failure is about the kind of value, and the message gives no
	// position.
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("[1, 2]"));
	TSharedPtr<FJsonObject> Object;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
	EXPECT_EQ(Utf8(Reader->GetErrorMessage()), "The top-level value is of type 'Array', where 'Object' was expected.");
}

TEST(JsonSerializerRead, AReaderCanBeReadAgainAndClearsItsError)
{
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("{\"a\": [1]}"));
	TArray<TSharedPtr<FJsonValue>> Array;
	// Asking for an array fails because the top is an object. The second call can only succeed if
	// the reader starts over from the beginning of the text, and it must also drop the old
	// message.
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Array));
	EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());
	TSharedPtr<FJsonObject> Object;
	EXPECT_TRUE(FJsonSerializer::Deserialize(Reader, Object));
	EXPECT_TRUE(Reader->GetErrorMessage().IsEmpty());
	// The lookup with a capital letter finds the field "a".
	EXPECT_EQ(Object->GetArrayField(TEXT("A")).Num(), 1);
}
