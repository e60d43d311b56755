/*
 * Drives the JSON writer directly, call by call, and compares the text it produces in pretty and
 * condensed layout. The writer gathers its text and hands it to the target string only on Close,
 * so the tests close first and compare afterwards. Close also delivers the verdict: it returns
 * false when an earlier call was refused, when the document is incomplete or when there is no
 * target. Tests that provoke messages create an FJsonLogCapture beforehand, as it records only
 * while it lives.
 */
#include "JsonTestHelpers.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using JsonTest::FJsonLogCapture;
using JsonTest::Utf8;

namespace
{
	using FCondensedWriterFactory = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;

	/** The same small document through any writer. */
	void WriteSample(FJsonWriterBase& Writer)
	{
		// The calls cover values with and without a name, an object inside an array, and
		// containers that stay empty. Every start has its end, but closing the writer is left to
		// the caller.
		Writer.WriteObjectStart();
		Writer.WriteValue(TEXT("a"), 1);
		Writer.WriteArrayStart(TEXT("b"));
		Writer.WriteValue(true);
		Writer.WriteNull();
		Writer.WriteObjectStart();
		Writer.WriteValue(TEXT("c"), TEXT("d"));
		Writer.WriteObjectEnd();
		Writer.WriteArrayEnd();
		Writer.WriteObjectStart(TEXT("e"));
		Writer.WriteObjectEnd();
		Writer.WriteArrayStart(TEXT("f"));
		Writer.WriteArrayEnd();
		Writer.WriteObjectEnd();
	}

	// The number is the whole document, which works because a single value may stand at the top.
	// Out is read only after Close, as it is empty until then.
	std::string CondensedValue(double Number)
	{
		FString Out;
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
		Writer->WriteValue(Number);
		EXPECT_TRUE(Writer->Close());
		return Utf8(Out);
	}

	// Taking an FString instead of a character pointer keeps the length, so a string with a NUL
	// inside arrives whole.
	std::string CondensedString(const FString& String)
	{
		FString Out;
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
		Writer->WriteValue(String);
		EXPECT_TRUE(Writer->Close());
		return Utf8(Out);
	}
}

TEST(JsonWriter, PrettyLayout)
{
	FString Out;
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	WriteSample(*Writer);
	EXPECT_TRUE(Writer->Close());
	// Empty containers stay on one line, and no line break follows the last brace.
	EXPECT_EQ(Utf8(Out), "{\n"
	                     "\t\"a\": 1,\n"
	                     "\t\"b\": [\n"
	                     "\t\ttrue,\n"
	                     "\t\tnull,\n"
	                     "\t\t{\n"
	                     "\t\t\t\"c\": \"d\"\n"
	                     "\t\t}\n"
	                     "\t],\n"
	                     "\t\"e\": {},\n"
	                     "\t\"f\": []\n"
	                     "}");
}

TEST(JsonWriter, CondensedLayout)
{
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
	WriteSample(*Writer);
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "{\"a\":1,\"b\":[true,null,{\"c\":\"d\"}],\"e\":{},\"f\":[]}");
}

TEST(JsonWriter, InitialIndentLevelShiftsEveryInnerLine)
{
	FString Out;
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out, 2);
	Writer->WriteArrayStart();
	Writer->WriteValue(1);
	Writer->WriteArrayEnd();
	EXPECT_TRUE(Writer->Close());
	// The first bracket is not indented, as if it followed text already on its line. The element
	// gets 2 + 1 tabs and the closing bracket 2.
	EXPECT_EQ(Utf8(Out), "[\n\t\t\t1\n\t\t]");
}

TEST(JsonWriter, NumbersAreWholeOrShortest)
{
	struct FCase
	{
		double Number;
		const char* Text;
	};
	// Fractions get as few digits as still identify the double: 1.0 / 3.0 needs sixteen, but 0.1 +
	// 0.2 needs seventeen to differ from 0.3. Whole numbers have no decimal point, very large ones
	// switch to an exponent, and an exponent has at least two digits, as in 1.5e-07.
	const FCase Cases[] = {
	    {0.0, "0"},
	    {3.0, "3"},
	    {-12.0, "-12"},
	    {123456789.0, "123456789"},
	    {9007199254740991.0, "9007199254740991"},
	    {0.1, "0.1"},
	    {-2.5, "-2.5"},
	    {1.0 / 3.0, "0.3333333333333333"},
	    {0.1 + 0.2, "0.30000000000000004"},
	    {1.5e-7, "1.5e-07"},
	    {1e21, "1e+21"},
	    {1e300, "1e+300"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(CondensedValue(Case.Number), Case.Text);
	}
}

TEST(JsonWriter, NumbersReadBackToTheSameBits)
{
	// Includes the smallest subnormal, the largest double and the smallest normal one with its
	// sign turned. The literal 9007199254740993.0 is rounded when compiled, so the loop already
	// starts from the rounded value.
	const double Numbers[] = {0.1,
	                          1.0 / 3.0,
	                          2.0 / 3.0,
	                          5e-324,
	                          std::numeric_limits<double>::max(),
	                          -std::numeric_limits<double>::min(),
	                          9007199254740993.0,
	                          18446744073709551616.0,
	                          1e-300,
	                          123.456e78};
	for (const double Number : Numbers)
	{
		SCOPED_TRACE(Number);
		const std::string Text = CondensedValue(Number);
		const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(FString(Text.c_str()));
		ASSERT_TRUE(Value.IsValid()) << Text;
		const double Reread = Value->AsNumber();
		// The bytes are compared because == is looser than this test wants: it would accept a zero
		// of the other sign.
		EXPECT_EQ(std::memcmp(&Reread, &Number, sizeof(double)), 0) << Text;
	}
}

TEST(JsonWriter, OtherNumberTypes)
{
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
	Writer->WriteArrayStart();
	// A float must keep its own shortest form. Widened to double first, 0.1f would come out as
	// 0.10000000149011612.
	Writer->WriteValue(0.1f);
	Writer->WriteValue(1.0f / 3.0f);
	Writer->WriteValue(std::numeric_limits<int32>::min());
	Writer->WriteValue(std::numeric_limits<uint32>::max());
	Writer->WriteValue(std::numeric_limits<int64>::min());
	// The 64-bit limits show that integers do not pass through a double, which would turn this one
	// into 18446744073709551616.
	Writer->WriteValue(std::numeric_limits<uint64>::max());
	Writer->WriteArrayEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "[0.1,0.33333334,-2147483648,4294967295,-9223372036854775808,18446744073709551615]");
}

TEST(JsonWriter, NonFiniteNumbersAreWrittenAsNull)
{
	FJsonLogCapture Log;
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
	Writer->WriteArrayStart();
	Writer->WriteValue(std::numeric_limits<double>::infinity());
	Writer->WriteValue(-std::numeric_limits<double>::infinity());
	Writer->WriteValue(std::numeric_limits<double>::quiet_NaN());
	// The float overload has to make the same check as the one for double.
	Writer->WriteValue(std::numeric_limits<float>::infinity());
	Writer->WriteArrayEnd();
	// Unlike a refused call, a number replaced by null does not make Close fail; it only logs one
	// warning for each.
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "[null,null,null,null]");
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 4) << Log.Text();
}

TEST(JsonWriter, StringsAreEscaped)
{
	struct FCase
	{
		const TCHAR* String;
		const char* Text;
	};
	// Control characters use the short escape where JSON has one and otherwise four lowercase hex
	// digits. The slash, 0x7F and everything beyond ASCII are written as they are.
	const FCase Cases[] = {
	    {TEXT("plain"), "\"plain\""},
	    {TEXT("quote \" and backslash \\"), "\"quote \\\" and backslash \\\\\""},
	    {TEXT("\n\r\t\b\f"), "\"\\n\\r\\t\\b\\f\""},
	    {TEXT("\x01\x1F"), "\"\\u0001\\u001f\""},
	    {TEXT("/ \x7F \u00e9 \U0001F600"), "\"/ \x7F \xC3\xA9 \xF0\x9F\x98\x80\""},
	    {TEXT(""), "\"\""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(CondensedString(Case.String), Case.Text);
	}
	// This string cannot be a row of the table, whose plain pointers would end at the NUL. The
	// explicit length of 3 keeps it.
	EXPECT_EQ(CondensedString(FString(3, TEXT("a\0b"))), "\"a\\u0000b\"");
}

TEST(JsonWriter, EscapedStringsReadBackUnchanged)
{
	FString Every;
	// Covers all 128 ASCII codes including NUL; the characters added afterwards bring in a
	// surrogate pair.
	for (TCHAR Char = 0; Char < 0x80; ++Char)
	{
		Every.AppendChar(Char);
	}
	Every += TEXT("\u00e9\u6f22\U0001F600");
	const std::string Text = CondensedString(Every);
	// Going through c_str loses nothing, because the writer has turned the NUL into an escape and
	// the text holds no zero byte.
	const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(FString(UTF8_TO_TCHAR(Text.c_str())));
	ASSERT_TRUE(Value.IsValid()) << Text;
	EXPECT_TRUE(Value->AsString().Equals(Every, ESearchCase::CaseSensitive)) << Text;
	EXPECT_EQ(Value->AsString().Len(), Every.Len());
}

TEST(JsonWriter, InvalidCallsAreRefusedAndFailClose)
{
	struct FCase
	{
		const char* Name;
		// The lambdas in the table capture nothing, which is what lets them convert to a plain
		// function pointer.
		void (*Write)(FJsonWriterBase&);
		// What the target holds after Close. A refused call adds no text and later valid calls
		// still work: in the first case the unnamed 1 is dropped and the object is ended normally,
		// giving {}.
		const char* Written;
		// A part of the logged message, not all of it.
		const char* Error;
	};
	const FCase Cases[] = {
	    {"unnamed value in an object",
	     [](FJsonWriterBase& Writer)
	     {
		     Writer.WriteObjectStart();
		     Writer.WriteValue(1);
		     Writer.WriteObjectEnd();
	     },
	     "{}", "a value inside an object needs a name"},
	    {"named value in an array",
	     [](FJsonWriterBase& Writer)
	     {
		     Writer.WriteArrayStart();
		     Writer.WriteValue(TEXT("x"), 1);
		     Writer.WriteArrayEnd();
	     },
	     "[]", "a value inside an array has no name"},
	    {"named value at the top", [](FJsonWriterBase& Writer) { Writer.WriteValue(TEXT("x"), true); }, "",
	     "a named value needs an enclosing object"},
	    {"second top-level value",
	     [](FJsonWriterBase& Writer)
	     {
		     Writer.WriteValue(1);
		     Writer.WriteValue(2);
	     },
	     "1", "the document already has its top-level value"},
	    {"mismatched end",
	     [](FJsonWriterBase& Writer)
	     {
		     Writer.WriteObjectStart();
		     Writer.WriteArrayEnd();
		     Writer.WriteObjectEnd();
	     },
	     "{}", "the innermost open container is of the other kind"},
	    {"end with nothing open",
	     [](FJsonWriterBase& Writer)
	     {
		     Writer.WriteArrayStart();
		     Writer.WriteArrayEnd();
		     Writer.WriteArrayEnd();
	     },
	     "[]", "no container is open"},
	    {"unclosed container", [](FJsonWriterBase& Writer) { Writer.WriteArrayStart(); }, "[", "still open"},
	    {"nothing written", [](FJsonWriterBase& Writer) {}, "", "before any value was written"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Created anew for each case, so that messages from earlier cases are not counted.
		FJsonLogCapture Log;
		// The old text must be gone even though Close fails, including in the cases where nothing
		// was written.
		FString Out = TEXT("previous text");
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
		Case.Write(*Writer);
		EXPECT_FALSE(Writer->Close());
		EXPECT_EQ(Utf8(Out), Case.Written);
		// Only a minimum is required, so a case may log more than one error.
		EXPECT_GE(Log.Count(ELogVerbosity::Error), 1);
		EXPECT_NE(Log.Text().find(Case.Error), std::string::npos) << Log.Text();
	}
}

TEST(JsonWriter, CloseReplacesTheTargetAndNeedsOne)
{
	FString Out = TEXT("old");
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	// With a single argument the text is the value and not a field name, hence the quoted string
	// as the whole document.
	Writer->WriteValue(TEXT("new"));
	EXPECT_EQ(Utf8(Out), "old") << "the text reaches the string on Close";
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "\"new\"");

	FJsonLogCapture Log;
	// A writer without a target can be created and written to; the missing string is reported only
	// by Close, with one error.
	const TSharedRef<TJsonWriter<>> Orphan = TJsonWriterFactory<>::Create(nullptr);
	Orphan->WriteNull();
	EXPECT_FALSE(Orphan->Close());
	EXPECT_EQ(Log.Count(ELogVerbosity::Error), 1);
}
