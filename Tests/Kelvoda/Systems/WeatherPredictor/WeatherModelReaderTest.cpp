#include "Systems/WeatherPredictor/WeatherModelReader.h"

#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

namespace
{
	// The three readings the reader needs, without a JSON library.
	struct FFakeValue
	{
		bool bIsArray = false;
		double Number = 0;
		TArray<TSharedPtr<FFakeValue>> Elements;

		double AsNumber() const { return Number; }
		TArray<TSharedPtr<FFakeValue>> AsArray() const { return Elements; }
	};

	TSharedPtr<FFakeValue> Number(double Value)
	{
		TSharedPtr<FFakeValue> Result = MakeShared<FFakeValue>();
		Result->Number = Value;
		return Result;
	}

	TArray<TSharedPtr<FFakeValue>> Numbers(std::initializer_list<double> Values)
	{
		TArray<TSharedPtr<FFakeValue>> Result;
		for (double Value : Values)
		{
			Result.Add(Number(Value));
		}
		return Result;
	}

	TSharedPtr<FFakeValue> Row(std::initializer_list<double> Values)
	{
		TSharedPtr<FFakeValue> Result = MakeShared<FFakeValue>();
		Result->bIsArray = true;
		Result->Elements = Numbers(Values);
		return Result;
	}

	struct FFakeDocument
	{
		TMap<FString, TArray<TSharedPtr<FFakeValue>>> Fields;

		TArray<TSharedPtr<FFakeValue>> GetArrayField(const TCHAR* Key) const
		{
			const TArray<TSharedPtr<FFakeValue>>* Found = Fields.Find(Key);
			return Found ? *Found : TArray<TSharedPtr<FFakeValue>>();
		}
	};

	FWeatherModel ReadJson(const TCHAR* Text)
	{
		TSharedPtr<FJsonObject> Document;
		const bool bParsed = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Document);
		EXPECT_TRUE(bParsed && Document.IsValid()) << "fixture does not parse";
		return bParsed && Document.IsValid() ? FWeatherModelReader::Read(*Document) : FWeatherModel();
	}
}

TEST(WeatherModelReader, FillsEveryArrayInFileOrder)
{
	FFakeDocument Document;
	Document.Fields.Add(TEXT("X_mean"), Numbers({1, 2, 3, 4, 5, 6}));
	Document.Fields.Add(TEXT("X_std"), Numbers({6, 5, 4, 3, 2, 1}));
	Document.Fields.Add(TEXT("y_mean"), Numbers({0.5, 0, 0, 0, 0}));
	Document.Fields.Add(TEXT("y_std"), Numbers({2, 1, 1, 1, 1}));
	Document.Fields.Add(TEXT("bias"), Numbers({9, 8, 7, 6, 5}));
	Document.Fields.Add(TEXT("weights"), {Row({1, 2}), Row({3}), Row({})});

	const FWeatherModel Model = FWeatherModelReader::Read(Document);
	EXPECT_EQ(Model.XMean, (TArray<float>{1, 2, 3, 4, 5, 6}));
	EXPECT_EQ(Model.XStd, (TArray<float>{6, 5, 4, 3, 2, 1}));
	EXPECT_EQ(Model.YMean, (TArray<float>{0.5f, 0, 0, 0, 0}));
	EXPECT_EQ(Model.YStd, (TArray<float>{2, 1, 1, 1, 1}));
	EXPECT_EQ(Model.Bias, (TArray<float>{9, 8, 7, 6, 5}));
	ASSERT_EQ(Model.Weights.Num(), 3);
	EXPECT_EQ(Model.Weights[0], (TArray<float>{1, 2}));
	EXPECT_EQ(Model.Weights[1], (TArray<float>{3}));
	EXPECT_TRUE(Model.Weights[2].IsEmpty());
}

TEST(WeatherModelReader, StoresTheNearestFloat)
{
	FFakeDocument Document;
	Document.Fields.Add(TEXT("bias"), Numbers({0.1, 1.0e300}));
	const FWeatherModel Model = FWeatherModelReader::Read(Document);
	ASSERT_EQ(Model.Bias.Num(), 2);
	EXPECT_EQ(Model.Bias[0], 0.1f);
	EXPECT_EQ(Model.Bias[1], static_cast<float>(1.0e300));
}

TEST(WeatherModelReader, EmptyDocumentGivesAnEmptyModel)
{
	const FWeatherModel Model = ReadJson(TEXT("{}"));
	EXPECT_TRUE(Model.Weights.IsEmpty());
	EXPECT_TRUE(Model.Bias.IsEmpty());
	EXPECT_TRUE(Model.XMean.IsEmpty());
	EXPECT_TRUE(Model.YMean.IsEmpty());
	EXPECT_FALSE(Model.View().IsLoaded());
}

TEST(WeatherModelReader, JsonKeysIgnoreCase)
{
	const FWeatherModel Model = ReadJson(TEXT("{\"x_MEAN\": [1, 2], \"WEIGHTS\": [[1]], \"Bias\": [3]}"));
	EXPECT_EQ(Model.XMean, (TArray<float>{1, 2}));
	EXPECT_EQ(Model.Weights.Num(), 1);
	EXPECT_EQ(Model.Bias, (TArray<float>{3}));
}

TEST(WeatherModelReader, JsonValuesOfOtherTypesUseTheirNumberReading)
{
	// A field that is not an array is empty; elements without a number read as 0;
	// a weights element that is not an array is an empty row, still appended.
	const FWeatherModel Model =
	    ReadJson(TEXT("{\"bias\": 4, \"X_mean\": [\"2.5\", true, false, null, {}, [1], \"abc\"], \"weights\": [7, [1, 2], \"x\"]}"));
	EXPECT_TRUE(Model.Bias.IsEmpty());
	EXPECT_EQ(Model.XMean, (TArray<float>{2.5f, 1, 0, 0, 0, 0, 0}));
	ASSERT_EQ(Model.Weights.Num(), 3);
	EXPECT_TRUE(Model.Weights[0].IsEmpty());
	EXPECT_EQ(Model.Weights[1], (TArray<float>{1, 2}));
	EXPECT_TRUE(Model.Weights[2].IsEmpty());
}
