/*
 * Tests how a single JSON value is read as another kind, and when two values count as equal. Most
 * tests walk a table of cases and read each value in two ways: the TryGet form returns false when
 * there is no reading, and the As form returns a default and logs one warning. Integer reads also
 * depend on the range of the output type. The equality tests parse pairs of texts, or build arrays
 * by hand where parsed text could not contain an empty pointer.
 */
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using JsonTest::FJsonLogCapture;
using JsonTest::Utf8;

namespace
{
	TSharedPtr<FJsonValue> MakeEmptyArray()
	{
		return MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>());
	}

	TSharedPtr<FJsonValue> MakeEmptyObject()
	{
		return MakeShared<FJsonValueObject>(MakeShared<FJsonObject>());
	}

	struct FNumberReadingCase
	{
		const char* Name;
		TSharedPtr<FJsonValue> Value;
		bool bHasReading;
		// Also the result of AsNumber when there is no reading, which is why failing cases hold 0.
		double Expected;
	};

	TArray<FNumberReadingCase> NumberReadingCases()
	{
		// A string has a reading only if all of it is one decimal number, so spaces, trailing
		// text, hexadecimal and words such as inf are refused. Values that do not fit a double
		// fail too: 1e400 is too large, and 1e-400 is refused instead of becoming 0, while 5e-324,
		// the smallest positive double, is still accepted.
		return {
		    {"number", MakeShared<FJsonValueNumber>(2.5), true, 2.5},
		    {"negative number", MakeShared<FJsonValueNumber>(-7), true, -7},
		    {"numeric string", MakeShared<FJsonValueString>(TEXT("2.5")), true, 2.5},
		    {"string with exponent", MakeShared<FJsonValueString>(TEXT("-1e3")), true, -1000},
		    {"string with plus sign", MakeShared<FJsonValueString>(TEXT("+4")), true, 4},
		    {"string without integer part", MakeShared<FJsonValueString>(TEXT(".5")), true, 0.5},
		    {"string without fraction digits", MakeShared<FJsonValueString>(TEXT("5.")), true, 5},
		    {"word", MakeShared<FJsonValueString>(TEXT("abc")), false, 0},
		    {"empty string", MakeShared<FJsonValueString>(TEXT("")), false, 0},
		    {"leading space", MakeShared<FJsonValueString>(TEXT(" 2")), false, 0},
		    {"trailing text", MakeShared<FJsonValueString>(TEXT("2x")), false, 0},
		    {"two points", MakeShared<FJsonValueString>(TEXT("1.2.3")), false, 0},
		    {"bare sign", MakeShared<FJsonValueString>(TEXT("-")), false, 0},
		    {"bare point", MakeShared<FJsonValueString>(TEXT(".")), false, 0},
		    {"exponent without digits", MakeShared<FJsonValueString>(TEXT("1e")), false, 0},
		    {"hexadecimal", MakeShared<FJsonValueString>(TEXT("0x10")), false, 0},
		    {"infinity word", MakeShared<FJsonValueString>(TEXT("inf")), false, 0},
		    {"nan word", MakeShared<FJsonValueString>(TEXT("nan")), false, 0},
		    {"overflowing string", MakeShared<FJsonValueString>(TEXT("1e400")), false, 0},
		    {"underflowing string", MakeShared<FJsonValueString>(TEXT("1e-400")), false, 0},
		    {"smallest double as string", MakeShared<FJsonValueString>(TEXT("5e-324")), true, 5e-324},
		    {"true", MakeShared<FJsonValueBoolean>(true), true, 1},
		    {"false", MakeShared<FJsonValueBoolean>(false), true, 0},
		    {"null", MakeShared<FJsonValueNull>(), false, 0},
		    {"array", MakeEmptyArray(), false, 0},
		    {"object", MakeEmptyObject(), false, 0},
		};
	}
}

TEST(JsonValue, NumberReadingOfEveryKind)
{
	for (const FNumberReadingCase& Case : NumberReadingCases())
	{
		SCOPED_TRACE(Case.Name);
		// No case expects -123, so the variable shows whether a reading wrote to it.
		double Number = -123.0;
		EXPECT_EQ(Case.Value->TryGetNumber(Number), Case.bHasReading);
		if (Case.bHasReading)
		{
			EXPECT_EQ(Number, Case.Expected);
		}
		else
		{
			EXPECT_EQ(Number, -123.0) << "a failed reading must leave the output alone";
		}

		// Created after TryGetNumber, so the count covers AsNumber alone: one warning without a
		// reading, none with one.
		FJsonLogCapture Log;
		EXPECT_EQ(Case.Value->AsNumber(), Case.Expected);
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), Case.bHasReading ? 0 : 1) << Log.Text();
	}
}

TEST(JsonValue, AsNumberWarningNamesBothKinds)
{
	FJsonLogCapture Log;
	EXPECT_EQ(FJsonValueString(TEXT("abc")).AsNumber(), 0.0);
	EXPECT_NE(Log.Text().find("Json Value of type 'String' used as a 'Number'."), std::string::npos) << Log.Text();
}

TEST(JsonValue, IntegerReadingRoundsHalfAwayFromZeroWithinRange)
{
	struct FCase
	{
		double Number;
		bool bFits;
		int32 Expected;
	};
	// The value is rounded first and then held against the range. 2147483647.4 rounds down to the
	// maximum and fits, while 2147483647.5 rounds up to 2147483648 and fails. In the same way
	// -2147483648.5 rounds away from zero to one below the minimum. Infinity and NaN fit no
	// integer.
	const FCase Cases[] = {
	    {2.4, true, 2},
	    {2.5, true, 3},
	    {-2.5, true, -3},
	    {-0.4, true, 0},
	    {2147483647.0, true, 2147483647},
	    {2147483647.4, true, 2147483647},
	    {2147483647.5, false, 0},
	    {-2147483648.0, true, std::numeric_limits<int32>::min()},
	    {-2147483648.5, false, 0},
	    {1e300, false, 0},
	    {std::numeric_limits<double>::infinity(), false, 0},
	    {std::numeric_limits<double>::quiet_NaN(), false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Number);
		// Lies outside the expected results, so a failed read that writes 0 or a clamped value is
		// noticed.
		int32 Number = 77;
		EXPECT_EQ(FJsonValueNumber(Case.Number).TryGetNumber(Number), Case.bFits);
		EXPECT_EQ(Number, Case.bFits ? Case.Expected : 77);
	}
}

TEST(JsonValue, IntegerReadingRangeFollowsTheType)
{
	uint8 Byte = 0;
	EXPECT_TRUE(FJsonValueNumber(255.4).TryGetNumber(Byte));
	EXPECT_EQ(Byte, 255);
	// Rounds to 256, one more than a byte can hold, whereas 255.4 above rounds down to 255.
	EXPECT_FALSE(FJsonValueNumber(255.5).TryGetNumber(Byte));
	// Rounds to -1 and is out of range for an unsigned type. The next value, -0.4, rounds to zero
	// and fits, so a negative sign alone is no reason to refuse.
	EXPECT_FALSE(FJsonValueNumber(-0.5).TryGetNumber(Byte));
	EXPECT_TRUE(FJsonValueNumber(-0.4).TryGetNumber(Byte));
	EXPECT_EQ(Byte, 0);

	int16 Short = 0;
	// The signed range is not symmetric: 32768 is one too many, but -32768 is the minimum and
	// fits.
	EXPECT_FALSE(FJsonValueNumber(32768).TryGetNumber(Short));
	EXPECT_TRUE(FJsonValueNumber(-32768).TryGetNumber(Short));
	EXPECT_EQ(Short, -32768);

	// 2^63 and 2^64 are one past the largest values: exact as doubles, so the bound is sharp.
	int64 Long = 0;
	EXPECT_FALSE(FJsonValueNumber(9223372036854775808.0).TryGetNumber(Long));
	EXPECT_TRUE(FJsonValueNumber(-9223372036854775808.0).TryGetNumber(Long));
	EXPECT_EQ(Long, std::numeric_limits<int64>::min());
	uint64 UnsignedLong = 0;
	EXPECT_FALSE(FJsonValueNumber(18446744073709551616.0).TryGetNumber(UnsignedLong));
	// 1e19 is above the int64 maximum but below 2^64, so it fails if the conversion passes through
	// a signed type. A double holds it exactly, which allows the comparison for equality.
	EXPECT_TRUE(FJsonValueNumber(1e19).TryGetNumber(UnsignedLong));
	EXPECT_EQ(UnsignedLong, 10000000000000000000ull);

	uint32 Unsigned = 0;
	// Strings and booleans are converted to a number first and then meet the same range check.
	// This string is the largest uint32.
	EXPECT_TRUE(FJsonValueString(TEXT("4294967295")).TryGetNumber(Unsigned));
	EXPECT_EQ(Unsigned, 4294967295u);
	EXPECT_TRUE(FJsonValueBoolean(true).TryGetNumber(Unsigned));
	EXPECT_EQ(Unsigned, 1u);
	EXPECT_FALSE(FJsonValueNull().TryGetNumber(Unsigned));
}

TEST(JsonValue, FloatReadingIsTheNearestFloat)
{
	float Number = 0;
	EXPECT_TRUE(FJsonValueNumber(0.1).TryGetNumber(Number));
	// Neither type can hold 0.1 exactly. Narrowing the double must give the same float as the
	// literal 0.1f.
	EXPECT_EQ(Number, 0.1f);
	EXPECT_TRUE(FJsonValueString(TEXT("-2.75")).TryGetNumber(Number));
	EXPECT_EQ(Number, -2.75f);
	EXPECT_FALSE(FJsonValueString(TEXT("x")).TryGetNumber(Number));
}

TEST(JsonValue, StringReadingOfEveryKind)
{
	struct FCase
	{
		const char* Name;
		TSharedPtr<FJsonValue> Value;
		bool bHasReading;
		const char* Expected;
	};
	// Numbers use the shortest text that reads back as the same double, so 0.1 does not become a
	// long row of digits. Infinity has no text form and fails like null. The empty Expected of the
	// failing cases is what AsString falls back to.
	const FCase Cases[] = {
	    {"string", MakeShared<FJsonValueString>(TEXT("Tab\there")), true, "Tab\there"},
	    {"whole number", MakeShared<FJsonValueNumber>(3), true, "3"},
	    {"negative fraction", MakeShared<FJsonValueNumber>(-2.5), true, "-2.5"},
	    {"shortest form", MakeShared<FJsonValueNumber>(0.1), true, "0.1"},
	    {"large number", MakeShared<FJsonValueNumber>(1e300), true, "1e+300"},
	    {"infinity", MakeShared<FJsonValueNumber>(std::numeric_limits<double>::infinity()), false, ""},
	    {"true", MakeShared<FJsonValueBoolean>(true), true, "true"},
	    {"false", MakeShared<FJsonValueBoolean>(false), true, "false"},
	    {"null", MakeShared<FJsonValueNull>(), false, ""},
	    {"array", MakeEmptyArray(), false, ""},
	    {"object", MakeEmptyObject(), false, ""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString String;
		EXPECT_EQ(Case.Value->TryGetString(String), Case.bHasReading);
		FJsonLogCapture Log;
		EXPECT_EQ(Utf8(Case.Value->AsString()), Case.Expected);
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), Case.bHasReading ? 0 : 1) << Log.Text();
	}
}

TEST(JsonValue, BoolReadingOfEveryKind)
{
	struct FCase
	{
		const char* Name;
		TSharedPtr<FJsonValue> Value;
		bool bHasReading;
		bool bExpected;
	};
	// The words true and false match in either case, and other strings are read as a number and
	// compared with zero: "0" is false and "1.5" is true. "yes" is neither, so it has no reading.
	// The case of -0.5 would turn false if the number were cut to an integer first.
	const FCase Cases[] = {
	    {"true", MakeShared<FJsonValueBoolean>(true), true, true},
	    {"false", MakeShared<FJsonValueBoolean>(false), true, false},
	    {"zero", MakeShared<FJsonValueNumber>(0), true, false},
	    {"non-zero", MakeShared<FJsonValueNumber>(-0.5), true, true},
	    {"word true in capitals", MakeShared<FJsonValueString>(TEXT("TRUE")), true, true},
	    {"word false", MakeShared<FJsonValueString>(TEXT("False")), true, false},
	    {"numeric string zero", MakeShared<FJsonValueString>(TEXT("0")), true, false},
	    {"numeric string", MakeShared<FJsonValueString>(TEXT("1.5")), true, true},
	    {"other word", MakeShared<FJsonValueString>(TEXT("yes")), false, false},
	    {"null", MakeShared<FJsonValueNull>(), false, false},
	    {"array", MakeEmptyArray(), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		bool bBool = !Case.bExpected;
		EXPECT_EQ(Case.Value->TryGetBool(bBool), Case.bHasReading);
		FJsonLogCapture Log;
		EXPECT_EQ(Case.Value->AsBool(), Case.bExpected);
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), Case.bHasReading ? 0 : 1) << Log.Text();
	}
}

TEST(JsonValue, AsArrayOfANonArrayIsEmptyWithAWarning)
{
	// The string "[1]" looks like an array but is not parsed, so it fails like the other kinds.
	const TSharedPtr<FJsonValue> NonArrays[] = {MakeShared<FJsonValueNumber>(7), MakeShared<FJsonValueString>(TEXT("[1]")),
	                                            MakeShared<FJsonValueNull>(), MakeEmptyObject()};
	for (const TSharedPtr<FJsonValue>& Value : NonArrays)
	{
		SCOPED_TRACE(Utf8(FJsonValue::GetTypeName(Value->Type)));
		FJsonLogCapture Log;
		EXPECT_TRUE(Value->AsArray().IsEmpty());
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Log.Text();
	}

	const FJsonValueArray Array({MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueNumber>(2)});
	FJsonLogCapture Log;
	ASSERT_EQ(Array.AsArray().Num(), 2);
	EXPECT_EQ(Array.AsArray()[1]->AsNumber(), 2.0);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << Log.Text();
}

TEST(JsonValue, AsObjectOfANonObjectIsAFreshEmptyObject)
{
	const FJsonValueNumber Number(1);
	FJsonLogCapture Log;
	const TSharedPtr<FJsonObject> First = Number.AsObject();
	ASSERT_TRUE(First.IsValid());
	EXPECT_TRUE(First->Values.IsEmpty());
	// Writes into the first fallback. If AsObject handed out one common empty object, this field
	// would turn up in the second.
	First->SetNumberField(TEXT("Leak"), 1);
	const TSharedPtr<FJsonObject> Second = Number.AsObject();
	ASSERT_TRUE(Second.IsValid());
	EXPECT_FALSE(Second->HasField(TEXT("Leak"))) << "a field set on one fallback object must not show in the next";
	// One warning for each of the two AsObject calls.
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 2) << Log.Text();
}

TEST(JsonValue, ObjectValueMadeFromNullHasNoObject)
{
	// The value is of the object kind but holds no object. TryGetObject reports that as a failure,
	// while AsObject still returns a valid object and warns, so callers need not check for null.
	const FJsonValueObject Value(nullptr);
	const TSharedPtr<FJsonObject>* Object = nullptr;
	EXPECT_FALSE(Value.TryGetObject(Object));
	FJsonLogCapture Log;
	ASSERT_TRUE(Value.AsObject().IsValid());
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1);
}

TEST(JsonValue, IsNullOnlyForNull)
{
	EXPECT_TRUE(FJsonValueNull().IsNull());
	// Zero, the empty string and false are real values and must not be mistaken for null.
	EXPECT_FALSE(FJsonValueNumber(0).IsNull());
	EXPECT_FALSE(FJsonValueString(TEXT("")).IsNull());
	EXPECT_FALSE(FJsonValueBoolean(false).IsNull());
}

TEST(JsonValue, CompareEqualIsDeep)
{
	struct FCase
	{
		const TCHAR* Lhs;
		const TCHAR* Rhs;
		bool bEqual;
	};
	// Key order and key case do not matter, at nested levels as well, and 1 equals 1.0 because
	// both are the same double. Array order, array length and the case of string contents do
	// matter. Values of different kinds are not converted, so 1 differs from true although it
	// reads as true.
	const FCase Cases[] = {
	    {TEXT("{\"a\": 1, \"b\": [1, {\"c\": null}]}"), TEXT("{\"B\": [1, {\"C\": null}], \"a\": 1.0}"), true},
	    {TEXT("[1, 2]"), TEXT("[2, 1]"), false},
	    {TEXT("[1, 2]"), TEXT("[1, 2, 3]"), false},
	    {TEXT("\"abc\""), TEXT("\"ABC\""), false},
	    {TEXT("1"), TEXT("true"), false},
	    {TEXT("{}"), TEXT("[]"), false},
	    {TEXT("{\"a\": 1}"), TEXT("{\"a\": 1, \"b\": 2}"), false},
	    {TEXT("{\"a\": 1}"), TEXT("{\"b\": 1}"), false},
	    {TEXT("[[[[\"x\"]]]]"), TEXT("[[[[\"x\"]]]]"), true},
	    {TEXT("[[[[\"x\"]]]]"), TEXT("[[[[\"y\"]]]]"), false},
	    {TEXT("null"), TEXT("null"), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(FString(Case.Lhs) + TEXT(" vs ") + Case.Rhs));
		const TSharedPtr<FJsonValue> Lhs = JsonTest::ParseValue(Case.Lhs);
		const TSharedPtr<FJsonValue> Rhs = JsonTest::ParseValue(Case.Rhs);
		// Both texts must have parsed, because the pointers are dereferenced below.
		ASSERT_TRUE(Lhs.IsValid() && Rhs.IsValid());
		EXPECT_EQ(FJsonValue::CompareEqual(*Lhs, *Rhs), Case.bEqual);
		// Checked in both directions, since a comparison that only looks up the fields of its left
		// side would find {"a": 1} equal to an object with an additional b.
		EXPECT_EQ(FJsonValue::CompareEqual(*Rhs, *Lhs), Case.bEqual);
	}
}

TEST(JsonValue, CompareEqualHandlesMissingElements)
{
	// An element can be an empty pointer. Two of these in the same place are equal, but an empty
	// pointer differs from a stored Null value, and the comparison must not dereference it.
	const FJsonValueArray WithHole({MakeShared<FJsonValueNumber>(1), nullptr});
	const FJsonValueArray WithHoleToo({MakeShared<FJsonValueNumber>(1), nullptr});
	const FJsonValueArray WithNull({MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueNull>()});
	EXPECT_TRUE(FJsonValue::CompareEqual(WithHole, WithHoleToo));
	EXPECT_FALSE(FJsonValue::CompareEqual(WithHole, WithNull));
}
