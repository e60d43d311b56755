/*
 * Tests how a JSON object finds, converts, stores and removes its fields by key. Most tests run on
 * a fixture that parses one document and reads or changes the resulting object; the last two build
 * an object of their own through the setters. The plain getters must give a usable default and log
 * a warning when a field is missing or cannot be read, while the Try getters report failure only
 * through their return value. A log capture is therefore created ahead of the reads whose warnings
 * are counted.
 */
#include "Dom/JsonObject.h"
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

using JsonTest::FJsonLogCapture;
using JsonTest::Utf8;

namespace
{
	/** An object of every kind of field, read back through the object's own API. */
	class JsonObjectFields : public ::testing::Test
	{
	protected:
		// Runs again before each test, so a test may overwrite or add fields without affecting the
		// others.
		void SetUp() override
		{
			// Text holds a number in string form, so reading by conversion can be told apart from
			// a stored Number. Nothing is present but null, which is not the same as missing.
			const TSharedPtr<FJsonValue> Value = JsonTest::ParseValue(
			    TEXT("{\"X_mean\": [1, 2], \"Count\": 3, \"Ratio\": 2.5, \"Name\": \"Oak\", \"Flag\": true, \"Nothing\": null, "
			         "\"Inner\": {\"Depth\": 1}, \"Text\": \"7.5\"}"));
			// A fatal failure here also keeps the test body from running, so no test dereferences
			// an empty Object.
			ASSERT_TRUE(Value.IsValid());
			// Object keeps its own shared reference, so the fields outlive the parsed value, which
			// goes away when SetUp returns.
			Object = Value->AsObject();
		}

		TSharedPtr<FJsonObject> Object;
	};
}

TEST_F(JsonObjectFields, KeysIgnoreCase)
{
	for (const TCHAR* Key : {TEXT("X_mean"), TEXT("x_mean"), TEXT("X_MEAN"), TEXT("x_MeAn")})
	{
		SCOPED_TRACE(Utf8(Key));
		EXPECT_TRUE(Object->HasField(Key));
		// The length of 2 proves that the real field was reached, since a failed lookup would give
		// an empty array.
		EXPECT_EQ(Object->GetArrayField(Key).Num(), 2);
	}
	// Only case is forgiven: a shorter key or one with a trailing space names a different field.
	EXPECT_FALSE(Object->HasField(TEXT("X_mea")));
	EXPECT_FALSE(Object->HasField(TEXT("X_mean ")));
}

TEST_F(JsonObjectFields, SettingAFieldUnderAnotherCaseReplacesIt)
{
	Object->SetNumberField(TEXT("COUNT"), 9);
	EXPECT_EQ(Object->GetNumberField(TEXT("count")), 9.0);
	// Still the eight parsed fields: COUNT took over the entry of Count. A case-sensitive store
	// would hold nine.
	EXPECT_EQ(Object->Values.Num(), 8);
}

TEST_F(JsonObjectFields, GetArrayFieldMissingOrMistypedIsEmptyWithAWarning)
{
	struct FCase
	{
		const TCHAR* Key;
		const char* Warning;
	};
	// A null field counts as present, so its warning speaks of a wrong type and not of a missing
	// field.
	const FCase Cases[] = {
	    {TEXT("weights"), "Field 'weights' was not found."},
	    {TEXT("Count"), "Field 'Count' is of type 'Number', not 'Array'."},
	    {TEXT("Name"), "Field 'Name' is of type 'String', not 'Array'."},
	    {TEXT("Nothing"), "Field 'Nothing' is of type 'Null', not 'Array'."},
	    {TEXT("Inner"), "Field 'Inner' is of type 'Object', not 'Array'."},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Key));
		// A fresh capture for each key keeps the warning of one case out of the count and text of
		// the next.
		FJsonLogCapture Log;
		EXPECT_TRUE(Object->GetArrayField(Case.Key).IsEmpty());
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Log.Text();
		// Comparing the whole text, line end included, also catches extra output that a search for
		// the message would miss.
		EXPECT_EQ(Log.Text(), std::string(Case.Warning) + "\n");
	}
}

TEST_F(JsonObjectFields, GetArrayFieldOfAnArrayIsQuiet)
{
	FJsonLogCapture Log;
	const TArray<TSharedPtr<FJsonValue>>& Array = Object->GetArrayField(TEXT("X_mean"));
	ASSERT_EQ(Array.Num(), 2);
	EXPECT_EQ(Array[0]->AsNumber(), 1.0);
	EXPECT_EQ(Array[1]->AsNumber(), 2.0);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << Log.Text();
}

TEST_F(JsonObjectFields, TypedGettersUseTheValueReading)
{
	FJsonLogCapture Log;
	EXPECT_EQ(Object->GetNumberField(TEXT("ratio")), 2.5);
	EXPECT_EQ(Object->GetNumberField(TEXT("Text")), 7.5);
	EXPECT_EQ(Object->GetNumberField(TEXT("Flag")), 1.0);
	// 2.5 rounds half away from zero to 3; truncation or rounding to even would give 2.
	EXPECT_EQ(Object->GetIntegerField(TEXT("Ratio")), 3);
	EXPECT_EQ(Utf8(Object->GetStringField(TEXT("name"))), "Oak");
	// A whole number turns into text without a decimal point, although it is stored as a double.
	EXPECT_EQ(Utf8(Object->GetStringField(TEXT("Count"))), "3");
	EXPECT_TRUE(Object->GetBoolField(TEXT("flag")));
	// A number reads as true when it is not zero, so 3 gives true.
	EXPECT_TRUE(Object->GetBoolField(TEXT("Count")));
	EXPECT_EQ(Object->GetObjectField(TEXT("inner"))->GetNumberField(TEXT("depth")), 1.0);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << Log.Text();
}

TEST_F(JsonObjectFields, TypedGettersOfMissingOrUnreadableFieldsWarnOnce)
{
	FJsonLogCapture Log;
	EXPECT_EQ(Object->GetNumberField(TEXT("Missing")), 0.0);
	EXPECT_EQ(Object->GetNumberField(TEXT("Name")), 0.0);
	EXPECT_EQ(Object->GetIntegerField(TEXT("Missing")), 0);
	EXPECT_EQ(Object->GetIntegerField(TEXT("Inner")), 0);
	EXPECT_TRUE(Object->GetStringField(TEXT("Nothing")).IsEmpty());
	EXPECT_FALSE(Object->GetBoolField(TEXT("Name")));
	const TSharedPtr<FJsonObject>& Fallback = Object->GetObjectField(TEXT("X_mean"));
	// The fallback must be a real object, because callers go on to read from it without a null
	// check.
	ASSERT_TRUE(Fallback.IsValid());
	EXPECT_TRUE(Fallback->Values.IsEmpty());
	// Seven reads fail above, two as number, two as integer and one each as string, bool and
	// object, and each logs exactly one warning.
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 7) << Log.Text();
}

TEST_F(JsonObjectFields, GetIntegerFieldOutsideInt32IsZero)
{
	// 3e9 is a valid number but above the int32 maximum of 2147483647, so only the range check can
	// make the read fail. The result is 0, not a wrapped or clamped value.
	Object->SetNumberField(TEXT("Huge"), 3e9);
	FJsonLogCapture Log;
	EXPECT_EQ(Object->GetIntegerField(TEXT("Huge")), 0);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1) << Log.Text();
}

TEST_F(JsonObjectFields, TryGettersAreQuietAndLeaveOutputsAloneOnFailure)
{
	FJsonLogCapture Log;
	double Number = -1;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("count"), Number));
	EXPECT_EQ(Number, 3.0);
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("Name"), Number));
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("Missing"), Number));
	// Still the 3 from the successful read: neither the unreadable nor the missing field wrote to
	// the output.
	EXPECT_EQ(Number, 3.0);

	int32 Integer = -1;
	// The type of the output variable picks the overload, so the same call rounds 2.5 to 3 here
	// and checks the range of int32.
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("Ratio"), Integer));
	EXPECT_EQ(Integer, 3);
	float Float = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("Text"), Float));
	EXPECT_EQ(Float, 7.5f);
	uint32 Unsigned = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("Count"), Unsigned));
	EXPECT_EQ(Unsigned, 3u);
	int64 Long = 0;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("Inner"), Long));

	FString String;
	EXPECT_TRUE(Object->TryGetStringField(TEXT("NAME"), String));
	EXPECT_EQ(Utf8(String), "Oak");
	EXPECT_FALSE(Object->TryGetStringField(TEXT("X_mean"), String));

	bool bFlag = false;
	EXPECT_TRUE(Object->TryGetBoolField(TEXT("Flag"), bFlag));
	EXPECT_TRUE(bFlag);
	EXPECT_FALSE(Object->TryGetBoolField(TEXT("Nothing"), bFlag));

	// Arrays and objects are handed out as pointers to the stored containers, so the pointer must
	// be checked before it is followed.
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	EXPECT_TRUE(Object->TryGetArrayField(TEXT("x_mean"), Array));
	ASSERT_NE(Array, nullptr);
	EXPECT_EQ(Array->Num(), 2);
	EXPECT_FALSE(Object->TryGetArrayField(TEXT("Count"), Array));

	const TSharedPtr<FJsonObject>* Inner = nullptr;
	EXPECT_TRUE(Object->TryGetObjectField(TEXT("Inner"), Inner));
	ASSERT_NE(Inner, nullptr);
	EXPECT_TRUE((*Inner)->HasField(TEXT("Depth")));
	EXPECT_FALSE(Object->TryGetObjectField(TEXT("Missing"), Inner));

	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << Log.Text();
}

TEST_F(JsonObjectFields, FieldKindQueries)
{
	EXPECT_TRUE(Object->HasTypedField<EJson::Array>(TEXT("x_mean")));
	EXPECT_FALSE(Object->HasTypedField<EJson::Number>(TEXT("x_mean")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Null>(TEXT("Nothing")));
	EXPECT_TRUE(Object->HasTypedField<EJson::String>(TEXT("Text")));
	// This query looks at the stored kind and not at what could be converted: Text reads as 7.5
	// but remains a String.
	EXPECT_FALSE(Object->HasTypedField<EJson::Number>(TEXT("Text")));
	EXPECT_FALSE(Object->HasTypedField<EJson::Object>(TEXT("Missing")));

	EXPECT_FALSE(Object->TryGetField(TEXT("Missing")).IsValid());
	ASSERT_TRUE(Object->TryGetField(TEXT("count")).IsValid());
	EXPECT_EQ(Object->TryGetField(TEXT("count"))->Type, EJson::Number);
}

TEST_F(JsonObjectFields, GetFieldChecksTheKind)
{
	FJsonLogCapture Log;
	EXPECT_EQ(Object->GetField<EJson::Number>(TEXT("COUNT"))->AsNumber(), 3.0);
	// None accepts a field of whatever kind, so the String comes back without a warning. A missing
	// field still warns, as shown below.
	EXPECT_EQ(Object->GetField<EJson::None>(TEXT("Name"))->Type, EJson::String);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << Log.Text();

	const TSharedPtr<FJsonValue> WrongKind = Object->GetField<EJson::Array>(TEXT("Count"));
	const TSharedPtr<FJsonValue> Missing = Object->GetField<EJson::None>(TEXT("Missing"));
	// Both failures return a Null value and not an empty pointer, so a chained call such as
	// AsNumber has something to act on.
	ASSERT_TRUE(WrongKind.IsValid() && Missing.IsValid()) << "callers chain reads on the result";
	EXPECT_EQ(WrongKind->Type, EJson::Null);
	EXPECT_EQ(Missing->Type, EJson::Null);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 2) << Log.Text();
}

TEST(JsonObject, SettersStoreEachKind)
{
	FJsonObject Object;
	Object.SetNumberField(TEXT("Number"), -4.25);
	Object.SetStringField(TEXT("String"), TEXT("text"));
	Object.SetBoolField(TEXT("Bool"), true);
	Object.SetArrayField(TEXT("Array"), {MakeShared<FJsonValueNumber>(1)});
	const TSharedPtr<FJsonObject> Inner = MakeShared<FJsonObject>();
	Object.SetObjectField(TEXT("Object"), Inner);
	// An empty pointer, whether object or value, is stored as a Null field. The key stays present,
	// which is why the final count is eight.
	Object.SetObjectField(TEXT("NullObject"), nullptr);
	Object.SetField(TEXT("NullValue"), nullptr);
	Object.SetField(TEXT("Value"), MakeShared<FJsonValueString>(TEXT("v")));

	EXPECT_EQ(Object.GetNumberField(TEXT("Number")), -4.25);
	EXPECT_EQ(Utf8(Object.GetStringField(TEXT("String"))), "text");
	EXPECT_TRUE(Object.GetBoolField(TEXT("Bool")));
	EXPECT_EQ(Object.GetArrayField(TEXT("Array")).Num(), 1);
	EXPECT_EQ(Object.GetObjectField(TEXT("Object")).Get(), Inner.Get()) << "the object is shared, not copied";
	EXPECT_TRUE(Object.HasTypedField<EJson::Null>(TEXT("NullObject")));
	EXPECT_TRUE(Object.HasTypedField<EJson::Null>(TEXT("NullValue")));
	EXPECT_EQ(Utf8(Object.GetStringField(TEXT("Value"))), "v");
	EXPECT_EQ(Object.Values.Num(), 8);
}

TEST(JsonObject, RemoveFieldIgnoresCase)
{
	FJsonObject Object;
	Object.SetNumberField(TEXT("Keep"), 1);
	Object.SetNumberField(TEXT("Drop"), 2);
	Object.RemoveField(TEXT("DROP"));
	// Removing a key that does not exist has no effect, and the count of 1 below confirms that
	// Keep was left in place.
	Object.RemoveField(TEXT("NeverThere"));
	EXPECT_FALSE(Object.HasField(TEXT("Drop")));
	EXPECT_TRUE(Object.HasField(TEXT("Keep")));
	EXPECT_EQ(Object.Values.Num(), 1);
}
