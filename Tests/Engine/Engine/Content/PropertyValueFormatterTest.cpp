/*
 * Checks the text that property values are turned into, from single numbers up to structures and
 * arrays. Numbers are formatted directly, while the other tests look up a property of
 * UContentTestComponent by name and pass it with the address of a matching C++ value. FormatValue
 * gives the bare value, and FormatResult gives it labelled as the result of a call.
 */
#include "Content/PropertyValueFormatter.h"
#include "ContentTestComponent.h"
#include "ContentTestHelpers.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ContentTest::Utf8;

struct FFloatCase
{
	float Value;
	const char* Text;
};

class ContentPropertyValueFormatterFloat : public testing::TestWithParam<FFloatCase>
{
};

// The text is the shortest that still reads back as the same float: 0.1f prints as 0.1, but a
// third needs 0.33333334. Whole numbers gain ".0", while the exponent form 1e+20 stays without it.
// Negative zero keeps its sign.
TEST_P(ContentPropertyValueFormatterFloat, PrintsTheShortestExactForm)
{
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatFloat(GetParam().Value)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentPropertyValueFormatterFloat,
                         testing::Values(FFloatCase{11.f, "11.0"}, FFloatCase{22.5f, "22.5"}, FFloatCase{0.1f, "0.1"},
                                         FFloatCase{-40.f, "-40.0"}, FFloatCase{0.f, "0.0"}, FFloatCase{-0.f, "-0.0"},
                                         FFloatCase{1.f / 3.f, "0.33333334"}, FFloatCase{1e20f, "1e+20"},
                                         FFloatCase{std::numeric_limits<float>::infinity(), "Inf"},
                                         FFloatCase{-std::numeric_limits<float>::infinity(), "-Inf"}, FFloatCase{std::nanf(""), "NaN"}));

TEST(ContentPropertyValueFormatter, DoublesKeepTheirPrecision)
{
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatDouble(0.1)), "0.1");
	// A double needs sixteen digits where the float third needs eight, so narrowing to float on
	// the way would show up here.
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatDouble(1.0 / 3.0)), "0.3333333333333333");
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatDouble(50.0)), "50.0");
}

namespace
{
	// Gives null when the class has no property of that name, so callers assert on the result
	// before formatting.
	FProperty* ComponentProperty(const TCHAR* Name)
	{
		return UContentTestComponent::StaticClass()->FindPropertyByName(FName(Name));
	}
}

TEST(ContentPropertyValueFormatter, PrintsAStructureResultFieldByField)
{
	FProperty* Record = ComponentProperty(TEXT("Record"));
	ASSERT_NE(Record, nullptr);
	// The formatter gets the address of the value itself and not of an object containing it, so
	// the local's type must match the type of the property.
	FContentTestRecord Value;
	Value.Amount = 2.5f;
	Value.Count = -3;
	Value.Mood = EContentTestMood::Angry;
	// A structure result is spread into its fields, separated by spaces and without the name
	// Record; as a value the same fields stand in parentheses with commas.
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatResult(Record, &Value)), "Amount=2.5 Count=-3 Mood=Angry");
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatValue(Record, &Value)), "(Amount=2.5,Count=-3,Mood=Angry)");
}

TEST(ContentPropertyValueFormatter, PrintsOtherResultsUnderTheirName)
{
	FProperty* Enabled = ComponentProperty(TEXT("bEnabled"));
	FProperty* Values = ComponentProperty(TEXT("Values"));
	FProperty* Label = ComponentProperty(TEXT("Label"));
	ASSERT_TRUE(Enabled && Values && Label);
	const bool bTrue = true;
	// A result that is no structure is labelled with its property's name, here bEnabled=True.
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatResult(Enabled, &bTrue)), "bEnabled=True");
	const TArray<int32> Numbers = {4, -5};
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatValue(Values, &Numbers)), "(4,-5)");
	const TArray<int32> None;
	// An empty array still prints its parentheses, which keeps it apart from empty text.
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatValue(Values, &None)), "()");
	const FString Text = TEXT("a b");
	// Strings are quoted, so the space in "a b" stays visibly part of the value.
	EXPECT_EQ(Utf8(FPropertyValueFormatter::FormatValue(Label, &Text)), "\"a b\"");
}
