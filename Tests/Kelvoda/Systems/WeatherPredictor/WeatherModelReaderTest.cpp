/*
 * Checks how a parsed JSON document becomes an FWeatherModel. An FReadCase pairs a document with
 * the model expected from it; the parameterised test parses the text, passes the root object to
 * FWeatherModelReader::Read and compares the six arrays of the result. The cases fix the tolerant
 * side of reading: missing keys, keys in another case, unknown keys and values of the wrong type
 * give empty or zero entries.
 */
#include "Systems/WeatherPredictor/WeatherModelReader.h"

#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

namespace
{
	struct FReadCase
	{
		const char* Name;
		const TCHAR* Json;
		// Arrays that a case leaves out stay empty here, so the case also proves that Read put
		// nothing in them.
		FWeatherModel Expected;
	};

	// Names the case in test listings instead of dumping its bytes.
	inline void PrintTo(const FReadCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class WeatherModelReaderTest : public testing::TestWithParam<FReadCase>
	{
	};
}

TEST_P(WeatherModelReaderTest, FillsTheModelFromTheDocument)
{
	const FReadCase& Case = GetParam();
	TSharedPtr<FJsonObject> Document;
	// A fatal assertion, because the next step dereferences Document; it also keeps a mistyped
	// fixture from looking like a fault of the reader.
	ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Json), Document) && Document.IsValid())
	    << "fixture does not parse";

	const FWeatherModel Model = FWeatherModelReader::Read(*Document);
	// The comparisons are exact: the expected values are floats, so 0.1 in the text must arrive as
	// 0.1f.
	EXPECT_EQ(Model.Weights, Case.Expected.Weights);
	EXPECT_EQ(Model.Bias, Case.Expected.Bias);
	EXPECT_EQ(Model.XMean, Case.Expected.XMean);
	EXPECT_EQ(Model.XStd, Case.Expected.XStd);
	EXPECT_EQ(Model.YMean, Case.Expected.YMean);
	EXPECT_EQ(Model.YStd, Case.Expected.YStd);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, WeatherModelReaderTest,
    testing::Values(FReadCase{"EveryArrayInFileOrder",
                              TEXT(R"({"X_mean": [1, 2, 3, 4, 5, 6], "X_std": [6, 5, 4, 3, 2, 1], "y_mean": [0.5, 0, 0, 0, 0],
                           "y_std": [2, 1, 1, 1, 1], "bias": [9, 8, 7, 6, 5], "weights": [[1, 2], [3], []]})"),
                              {.Weights = {{1, 2}, {3}, {}},
                               .Bias = {9, 8, 7, 6, 5},
                               .XMean = {1, 2, 3, 4, 5, 6},
                               .XStd = {6, 5, 4, 3, 2, 1},
                               .YMean = {0.5f, 0, 0, 0, 0},
                               .YStd = {2, 1, 1, 1, 1}}},
                    FReadCase{"EmptyDocumentGivesAnEmptyModel", TEXT("{}"), {}},
                    // A double beyond float's range rounds to infinity.
                    FReadCase{"NearestFloat", TEXT(R"({"bias": [0.1, 1.0e300]})"), {.Bias = {0.1f, static_cast<float>(1.0e300)}}},
                    FReadCase{"KeysIgnoreCase",
                              TEXT(R"({"x_MEAN": [1, 2], "WEIGHTS": [[1]], "Bias": [3]})"),
                              {.Weights = {{1}}, .Bias = {3}, .XMean = {1, 2}}},
                    FReadCase{"OtherKeysAreIgnored",
                              TEXT(R"({"bias": [1], "comment": "hand-set", "weights_old": [[2]], "X_means": [3]})"),
                              {.Bias = {1}}},
                    // A field that is not an array is empty; elements without a number read as 0; a weights
                    // element that is not an array is an empty row, still appended.
                    FReadCase{"ValuesOfOtherTypesUseTheirNumberReading",
                              TEXT(R"({"bias": 4, "X_mean": ["2.5", true, false, null, {}, [1], "abc"], "weights": [7, [1, 2], "x"]})"),
                              {.Weights = {{}, {1, 2}, {}}, .XMean = {2.5f, 1, 0, 0, 0, 0, 0}}}),
    [](const testing::TestParamInfo<FReadCase>& Info) { return Info.param.Name; });
