/*
 * Checks how FJsonSerializer::Serialize turns a tree of JSON values into text through a pretty or
 * a condensed writer. Most expectations compare the exact condensed output, while the round trips
 * parse the output again and compare values. By default Serialize also closes the writer, which is
 * when the target string receives its text; passing false leaves the writer open so that a value
 * can be placed inside a larger document. The later tests cover very deep, shared and cyclic
 * trees.
 */
#include "Dom/JsonObject.h"
#include "JsonTestHelpers.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <limits>

using JsonTest::FJsonLogCapture;
using JsonTest::Utf8;

namespace
{
	using FCondensedWriterFactory = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;

	// Must be even, because the expected length and positions below are computed from half of it.
	constexpr int32 HostileDepth = 100000;

	// A failed parse is recorded here but still returns null, so callers assert on the result
	// before using it.
	TSharedPtr<FJsonObject> ParseObject(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object)) << Utf8(Text);
		return Object;
	}

	FString WriteCondensed(const TSharedPtr<FJsonValue>& Value, bool& bOutWritten)
	{
		// The empty name marks a value without a field name. Closing is left to Serialize, so Out
		// is filled by the time the call returns.
		FString Out;
		bOutWritten = FJsonSerializer::Serialize(Value, FString(), FCondensedWriterFactory::Create(&Out));
		return Out;
	}

	// The last document holds the smallest and largest positive doubles. Its final integer is
	// already rounded when first parsed, so the round trip compares the rounded value with itself.
	const TCHAR* const RoundTripDocuments[] = {
	    TEXT("{}"),
	    TEXT("{\"X_mean\": [180, 10, 60, 5, 3, 1], \"weights\": [[0, 0.5], [-1e-7, 3.25e10]], \"bias\": [0.1, 0.2]}"),
	    TEXT("{\"text\": \"tab\\tquote\\\"slash\\\\ \\u00e9\\uD83D\\uDE00 \\u0001\", \"empty\": \"\"}"),
	    TEXT("{\"nested\": {\"deeper\": {\"deepest\": [true, false, null, {}, []]}}}"),
	    TEXT("{\"numbers\": [0, -0, 1e300, -1e-300, 5e-324, 1.7976931348623157e308, 9007199254740993]}"),
	};
}

TEST(JsonSerializerWrite, DocumentsRoundTripInBothLayouts)
{
	for (const TCHAR* Document : RoundTripDocuments)
	{
		SCOPED_TRACE(Utf8(Document));
		const TSharedPtr<FJsonObject> Object = ParseObject(Document);
		ASSERT_TRUE(Object.IsValid());
		// CompareEqual works on values, so the object has to be wrapped first.
		const FJsonValueObject Original(Object);

		FString Pretty;
		FString Condensed;
		EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&Pretty)));
		EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), FCondensedWriterFactory::Create(&Condensed)));
		for (const FString& Written : {Pretty, Condensed})
		{
			const TSharedPtr<FJsonObject> Reread = ParseObject(Written);
			ASSERT_TRUE(Reread.IsValid()) << Utf8(Written);
			EXPECT_TRUE(FJsonValue::CompareEqual(Original, FJsonValueObject(Reread))) << Utf8(Written);
		}
	}
}

TEST(JsonSerializerWrite, ObjectsAreWrittenInFieldOrder)
{
	// The names are in neither case-sensitive nor case-insensitive alphabetical order, so sorting
	// them would change the output.
	const TSharedPtr<FJsonObject> Object = ParseObject(TEXT("{\"z\": 1, \"A\": [1, 2.5, \"x\"], \"m\": {\"k\": null}}"));
	ASSERT_TRUE(Object.IsValid());
	FString Out;
	EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), FCondensedWriterFactory::Create(&Out)));
	EXPECT_EQ(Utf8(Out), "{\"z\":1,\"A\":[1,2.5,\"x\"],\"m\":{\"k\":null}}");
}

TEST(JsonSerializerWrite, ArraysAndSingleValues)
{
	// The last two elements are missing in different ways: one is a null pointer, the other an
	// object value that holds no object.
	const TArray<TSharedPtr<FJsonValue>> Array = {MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueString>(TEXT("two")), nullptr,
	                                              MakeShared<FJsonValueObject>(nullptr)};
	FString Out;
	EXPECT_TRUE(FJsonSerializer::Serialize(Array, FCondensedWriterFactory::Create(&Out)));
	EXPECT_EQ(Utf8(Out), "[1,\"two\",null,null]") << "missing values and objects are written as null";

	bool bWritten = false;
	EXPECT_EQ(Utf8(WriteCondensed(MakeShared<FJsonValueBoolean>(false), bWritten)), "false");
	EXPECT_TRUE(bWritten);
	EXPECT_EQ(Utf8(WriteCondensed(nullptr, bWritten)), "null");
	EXPECT_TRUE(bWritten);
}

TEST(JsonSerializerWrite, NamedValueInsideAnObjectBeingWritten)
{
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("version"), 2);
	const TSharedPtr<FJsonValue> Model = JsonTest::ParseValue(TEXT("{\"bias\": [1, 2]}"));
	// The false keeps the writer open. Closing at this point would fail, because the outer object
	// has not been ended yet.
	EXPECT_TRUE(FJsonSerializer::Serialize(Model, TEXT("model"), Writer, false));
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "{\"version\":2,\"model\":{\"bias\":[1,2]}}");
}

TEST(JsonSerializerWrite, UnfinishedOuterDocumentFailsWhenClosing)
{
	FJsonLogCapture Log;
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
	Writer->WriteArrayStart();
	// Here the default applies and Serialize closes the writer while the outer array is still
	// open, so the call returns false. The unfinished text reaches the string all the same.
	EXPECT_FALSE(FJsonSerializer::Serialize(MakeShared<FJsonValueNumber>(1), FString(), Writer));
	EXPECT_EQ(Utf8(Out), "[1");
}

TEST(JsonSerializerWrite, NonFiniteNumbersBecomeNull)
{
	FJsonLogCapture Log;
	FJsonObject Object;
	Object.SetNumberField(TEXT("Bad"), std::numeric_limits<double>::quiet_NaN());
	FString Out;
	// Replacing NaN with null counts as success; the single warning in the log is the only sign
	// that a number was lost.
	EXPECT_TRUE(FJsonSerializer::Serialize(MakeShared<FJsonObject>(Object), FCondensedWriterFactory::Create(&Out)));
	EXPECT_EQ(Utf8(Out), "{\"Bad\":null}");
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Log.Text();
}

TEST(JsonSerializerWrite, DeepValuesAreWrittenWithoutRecursion)
{
	// The tree is built from the inside out. Level 0 is even and wraps the 7 in an array, and the
	// last level, 99999, is odd, so the outermost container is an object.
	TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNumber>(7);
	for (int32 Level = 0; Level < HostileDepth; ++Level)
	{
		if (Level % 2)
		{
			const TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
			Object->SetField(TEXT("k"), Value);
			Value = MakeShared<FJsonValueObject>(Object);
		}
		else
		{
			Value = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Value});
		}
	}
	bool bWritten = false;
	// One stack frame per level would risk an overflow at this depth, so reaching the next line is
	// part of the test.
	const FString Out = WriteCondensed(Value, bWritten);
	EXPECT_TRUE(bWritten);
	// Half the levels are arrays ("[" and "]"), half objects ("{\"k\":" and "}").
	EXPECT_EQ(Out.Len(), HostileDepth / 2 * 2 + HostileDepth / 2 * 6 + 1);
	// One object and one array together open with six characters, so twelve show the two outermost
	// pairs.
	EXPECT_EQ(Utf8(Out.Left(12)), "{\"k\":[{\"k\":[");
	// Every opening comes before the number: six characters per pair of levels, less the innermost pair.
	EXPECT_EQ(Out.Find(TEXT("{\"k\":[7]}]}")), HostileDepth / 2 * 6 - 6);
	// The outermost container is an object, so the text ends with a brace.
	EXPECT_EQ(Utf8(Out.Right(6)), "]}]}]}");
}

TEST(JsonSerializerWrite, SharedValuesAreWrittenWhereverTheyAppear)
{
	const TSharedPtr<FJsonValue> Shared = JsonTest::ParseValue(TEXT("[1, 2]"));
	// One value stands in three places, once inside another array. That is repetition and not a
	// cycle, so the check for cycles must only consider the containers that are open at the
	// moment.
	const TArray<TSharedPtr<FJsonValue>> Array = {Shared, Shared, MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Shared})};
	FString Out;
	EXPECT_TRUE(FJsonSerializer::Serialize(Array, FCondensedWriterFactory::Create(&Out)));
	EXPECT_EQ(Utf8(Out), "[[1,2],[1,2],[[1,2]]]");
}

TEST(JsonSerializerWrite, ADocumentThatContainsItselfFails)
{
	FJsonLogCapture Log;
	const TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	const TSharedPtr<FJsonValue> SelfArray = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>());
	TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	// Elements points at the array inside SelfArray, so what is added below changes SelfArray
	// itself. The assertion may leave the test early because no cycle exists yet.
	ASSERT_TRUE(SelfArray->TryGetArray(Elements));
	Elements->Add(MakeShared<FJsonValueNumber>(1));
	Elements->Add(SelfArray);
	// The second cycle runs through a wrapper: the object owns a value that owns the object.
	Object->SetField(TEXT("Self"), MakeShared<FJsonValueObject>(Object));

	FString Out;
	// From here on the checks do not stop the test, so the code at the end that breaks the cycles
	// is always reached.
	EXPECT_FALSE(FJsonSerializer::Serialize(Object.ToSharedRef(), FCondensedWriterFactory::Create(&Out)));
	bool bWritten = true;
	WriteCondensed(SelfArray, bWritten);
	EXPECT_FALSE(bWritten);
	EXPECT_NE(Log.Text().find("an object contains itself"), std::string::npos) << Log.Text();
	EXPECT_NE(Log.Text().find("an array contains itself"), std::string::npos) << Log.Text();

	// Break the cycles, or the values would keep each other alive.
	Elements->Empty();
	Object->Values.Empty();
}
