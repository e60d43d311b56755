/*
 * Fixes the arithmetic and the limits of FWeatherModelView. The tests build a small FWeatherModel,
 * usually with BiasOnlyModel, change the few numbers they are about and compare the forecast from
 * Predict exactly. Further groups call ChooseCategory at its thresholds, drive outputs past their
 * clamps, and break the model's shape to see HasPredictableShape refuse it with the right message.
 * The shape must hold before Predict is called, since prediction indexes the arrays by it.
 */
#include "Systems/WeatherPredictor/WeatherModel.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	using Inputs = float[FWeatherModelView::NumInputs];

	// All-zero weights and identity normalisation: each output is its bias.
	FWeatherModel BiasOnlyModel(const TArray<float>& Bias)
	{
		FWeatherModel Model;
		Model.XMean = {0, 0, 0, 0, 0, 0};
		// The deviations are 1, not 0, because inputs are divided by them.
		Model.XStd = {1, 1, 1, 1, 1, 1};
		// The output side is sized from Bias, so a list of seven biases gives a consistent model
		// with seven outputs.
		Model.YMean.SetNumZeroed(Bias.Num());
		for (int32 Output = 0; Output < Bias.Num(); ++Output)
		{
			Model.YStd.Add(1.f);
		}
		for (int32 Row = 0; Row < FWeatherModelView::NumInputs; ++Row)
		{
			TArray<float> Zeros;
			Zeros.SetNumZeroed(Bias.Num());
			Model.Weights.Add(Zeros);
		}
		Model.Bias = Bias;
		return Model;
	}

	FWeatherForecast PredictWith(const FWeatherModel& Model, const Inputs& In)
	{
		// The view is used up within this expression, so a temporary model passed by the caller
		// outlives it.
		return Model.View().Predict(In);
	}
}

TEST(WeatherModelView, BiasOnlyModelAddsBiasToPreviousValues)
{
	// Inputs 1 to 4 are the previous temperature, humidity, dew point and wind. The outputs are
	// changes to them: 10 + 1 = 11, 50 + 2 = 52, 5 + 3 = 8 and 3 + 4 = 7.
	const FWeatherForecast Result = PredictWith(BiasOnlyModel({1, 2, 3, 4, 5}), {100, 10, 50, 5, 3, 0});
	EXPECT_EQ(Result.Temperature, 11.f);
	EXPECT_EQ(Result.Humidity, 52.f);
	EXPECT_EQ(Result.DewPoint, 8.f);
	EXPECT_EQ(Result.Wind, 7.f);
	// Precipitation is the output itself, with no previous value added.
	EXPECT_EQ(Result.Precipitation, 5.f);
	// 5 is above the 1.5 threshold and 11 degrees is above freezing, hence rain.
	EXPECT_EQ(Result.Category, EWeatherCategory::Rain);
}

TEST(WeatherModelView, NormalisesInputsAndDenormalisesOutputs)
{
	FWeatherModel Model = BiasOnlyModel({0, 0, 0, 0, 0});
	Model.XMean = {180, 10, 60, 5, 3, 1};
	Model.XStd = {100, 5, 20, 4, 2, 2};
	// The one weight that is not zero links input 1, the previous temperature, to output 0, the
	// temperature change.
	Model.Weights[1][0] = 0.5f;
	Model.YMean = {0.5f, 0, 0, 0, 0};
	Model.YStd = {2, 1, 1, 1, 1};

	// Every input but the temperature equals its mean and normalises to 0. The temperature gives
	// (20 - 10) / 5 = 2, times 0.5 is 1, denormalised 1 * 2 + 0.5 = 2.5, and added to the previous
	// 20 makes 22.5.
	const FWeatherForecast Result = PredictWith(Model, {180, 20, 60, 5, 3, 1});
	EXPECT_EQ(Result.Temperature, 22.5f);
	EXPECT_EQ(Result.Humidity, 60.f);
	EXPECT_EQ(Result.DewPoint, 5.f);
	EXPECT_EQ(Result.Wind, 3.f);
	EXPECT_EQ(Result.Precipitation, 0.f);
	EXPECT_EQ(Result.Category, EWeatherCategory::Cloudy);
}

TEST(WeatherModelView, SumsInSinglePrecisionInFeatureOrder)
{
	// In float, 1e8 + 3 rounds back to 1e8 twice before the -1e8 term; a double or reordered sum gives 6.
	FWeatherModel Model = BiasOnlyModel({1.0e8f, 0, 0, 0, 0});
	Model.Weights[0][0] = 1.f;
	Model.Weights[1][0] = 1.f;
	Model.Weights[2][0] = -1.0e8f;
	// The float sum ends at 0, leaving the previous temperature 3. The sum must also start from
	// the bias: added last, it would give 8, and so 11.
	const FWeatherForecast Result = PredictWith(Model, {3, 3, 1, 0, 0, 0});
	EXPECT_EQ(Result.Temperature, 3.f);
}

struct FCategoryCase
{
	const char* Name;
	float Temperature;
	float Humidity;
	float Precipitation;
	EWeatherCategory Expected;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const FCategoryCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class WeatherCategoryTest : public testing::TestWithParam<FCategoryCase>
{
};

TEST_P(WeatherCategoryTest, ChoosesFromClampedValues)
{
	const FCategoryCase& Case = GetParam();
	// ChooseCategory is static, so exact threshold values can be passed without a model whose
	// rounding might shift them.
	EXPECT_EQ(FWeatherModelView::ChooseCategory(Case.Temperature, Case.Humidity, Case.Precipitation), Case.Expected);
}

// The cases sit on both sides of each limit. Precipitation must exceed 1.5 to count as wet, and
// then a temperature of 0 or less means snow. In dry weather a humidity above 80 means clear, and
// 80 itself is still cloudy.
INSTANTIATE_TEST_SUITE_P(Thresholds, WeatherCategoryTest,
                         testing::Values(FCategoryCase{"PrecipitationAtThresholdIsDry", 10, 50, 1.5f, EWeatherCategory::Cloudy},
                                         FCategoryCase{"PrecipitationAtThresholdHumidIsClear", 10, 90, 1.5f, EWeatherCategory::Clear},
                                         FCategoryCase{"WetAtFreezingIsSnow", 0, 50, 1.6f, EWeatherCategory::Snow},
                                         FCategoryCase{"WetJustAboveFreezingIsRain", 1.0e-6f, 50, 1.6f, EWeatherCategory::Rain},
                                         FCategoryCase{"WetBelowFreezingIsSnow", -5, 50, 2, EWeatherCategory::Snow},
                                         FCategoryCase{"HumidityEightyIsCloudy", 10, 80, 0, EWeatherCategory::Cloudy},
                                         FCategoryCase{"HumidityJustAboveEightyIsClear", 10, 80.0001f, 0, EWeatherCategory::Clear}),
                         [](const testing::TestParamInfo<FCategoryCase>& Info) { return Info.param.Name; });

// One row of outputs before clamping and the forecast expected after it. The first two are
// changes, the third is the precipitation itself.
struct FClampCase
{
	const char* Name;
	float TemperatureChange;
	float HumidityChange;
	float PrecipitationOutput;
	float ExpectedTemperature;
	float ExpectedHumidity;
	float ExpectedPrecipitation;
	EWeatherCategory ExpectedCategory;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const FClampCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class WeatherClampTest : public testing::TestWithParam<FClampCase>
{
};

TEST_P(WeatherClampTest, ClampsTemperatureHumidityAndPrecipitation)
{
	const FClampCase& Case = GetParam();
	// Previous temperature 0 and humidity 0, so the outputs are the predicted values.
	const FWeatherForecast Result =
	    PredictWith(BiasOnlyModel({Case.TemperatureChange, Case.HumidityChange, 0, 0, Case.PrecipitationOutput}), {1, 0, 0, 0, 0, 0});
	EXPECT_EQ(Result.Temperature, Case.ExpectedTemperature);
	EXPECT_EQ(Result.Humidity, Case.ExpectedHumidity);
	EXPECT_EQ(Result.Precipitation, Case.ExpectedPrecipitation);
	// The category must come from the clamped values. In the not-a-number case humidity becomes
	// 100 and gives Clear, while a plain "above 80" test on NaN would be false and give Cloudy.
	EXPECT_EQ(Result.Category, Case.ExpectedCategory);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Temperature is held to -40..50 and humidity to 0..100, while precipitation has only the lower
// bound 0. NaN lands on the upper bound for the first two and on 0 for precipitation, so the order
// of the comparisons inside the clamps matters: swapping operands can let NaN through.
INSTANTIATE_TEST_SUITE_P(Bounds, WeatherClampTest,
                         testing::Values(FClampCase{"HotClampsTo50", 73, 50, 0, 50, 50, 0, EWeatherCategory::Cloudy},
                                         FClampCase{"ColdClampsToMinus40", -55, 50, 0, -40, 50, 0, EWeatherCategory::Cloudy},
                                         FClampCase{"NegativeHumidityClampsTo0", 10, -3, 0, 10, 0, 0, EWeatherCategory::Cloudy},
                                         FClampCase{"HumidityAbove100ClampsAndIsClear", 10, 120, 0, 10, 100, 0, EWeatherCategory::Clear},
                                         FClampCase{"NegativePrecipitationClampsTo0", 10, 50, -2, 10, 50, 0, EWeatherCategory::Cloudy},
                                         FClampCase{"NotANumberGoesToTheBounds", NaN, NaN, NaN, 50, 100, 0, EWeatherCategory::Clear}),
                         [](const testing::TestParamInfo<FClampCase>& Info) { return Info.param.Name; });

TEST(WeatherModelView, DewPointAndWindCarryNotANumber)
{
	const FWeatherForecast Result = PredictWith(BiasOnlyModel({0, 0, NaN, NaN, 0}), {1, 0, 0, 0, 0, 0});
	// NaN is unequal to itself, so EXPECT_EQ could not check this. These two fields have no clamp
	// to replace it.
	EXPECT_TRUE(std::isnan(Result.DewPoint));
	EXPECT_TRUE(std::isnan(Result.Wind));
}

TEST(WeatherModelView, PreviousPrecipitationIsOnlyAnInput)
{
	// The previous precipitation of 10 must not be added: the result is 0.2, not 10.2.
	const FWeatherForecast Result = PredictWith(BiasOnlyModel({0, 0, 0, 0, 0.2f}), {1, 0, 0, 0, 0, 10});
	EXPECT_EQ(Result.Precipitation, 0.2f);
}

TEST(WeatherModelView, ZeroStandardDeviationIsPassedOnToTheClamps)
{
	FWeatherModel Model = BiasOnlyModel({0, 0, 0, 0, 0});
	Model.XStd[1] = 0;
	for (int32 Output = 0; Output < 5; ++Output)
	{
		// Every output needs a weight other than 0 here, since 0 times infinity is NaN, which
		// would test another path.
		Model.Weights[1][Output] = 1;
	}
	// (10 - 0) / 0 is infinite; times weight 1 stays infinite, so every output is +inf.
	const FWeatherForecast Result = PredictWith(Model, {1, 10, 0, 0, 0, 0});
	EXPECT_EQ(Result.Temperature, 50.f);
	EXPECT_EQ(Result.Humidity, 100.f);
	EXPECT_TRUE(std::isinf(Result.DewPoint));
	// Infinity passes through because precipitation has no upper bound.
	EXPECT_TRUE(std::isinf(Result.Precipitation));
}

TEST(WeatherModelView, ExtraOutputsDoNotChangeTheFirstFive)
{
	FWeatherModel Five = BiasOnlyModel({1, 2, 3, 4, 5});
	FWeatherModel Seven = BiasOnlyModel({1, 2, 3, 4, 5, 6, 7});
	for (int32 Row = 0; Row < 6; ++Row)
	{
		for (int32 Output = 0; Output < 5; ++Output)
		{
			// The weights vary by row and by output, so mixing the two up changes the sums: row 0,
			// output 0 gets 0.1, and row 5, output 4 gets 0.6 - 0.2 = 0.4.
			const float Weight = 0.1f * float(Row + 1) - 0.05f * float(Output);
			Five.Weights[Row][Output] = Weight;
			Seven.Weights[Row][Output] = Weight;
		}
		// Large weights in the extra columns make a mistake in stepping from row to row visible in
		// the first five outputs.
		Seven.Weights[Row][5] = 9;
		Seven.Weights[Row][6] = -9;
	}
	// These inputs keep the results inside the clamps, with a temperature near 47.1, humidity near
	// 87.1 and precipitation near 3.1. A value resting on a bound could hide a difference between
	// the models.
	const Inputs In = {100, 12, 60, 4, 3, 1};
	const FWeatherForecast A = PredictWith(Five, In);
	const FWeatherForecast B = PredictWith(Seven, In);
	EXPECT_EQ(A.Temperature, B.Temperature);
	EXPECT_EQ(A.Humidity, B.Humidity);
	EXPECT_EQ(A.DewPoint, B.DewPoint);
	EXPECT_EQ(A.Wind, B.Wind);
	EXPECT_EQ(A.Precipitation, B.Precipitation);
	EXPECT_EQ(A.Category, B.Category);
}

struct FShapeCase
{
	const char* Name;
	// Damages one aspect of a valid model. A plain function pointer is enough because the lambdas
	// in the table capture nothing.
	void (*Break)(FWeatherModel& Model);
	const TCHAR* Problem;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const FShapeCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class WeatherShapeTest : public testing::TestWithParam<FShapeCase>
{
};

TEST_P(WeatherShapeTest, RefusesShapesThatWouldReadOutsideAnArrayAndSaysWhy)
{
	// With seven outputs, an array cut to six still has the five that a forecast needs, so these
	// cases show that lengths are measured against row 1 and not just against five.
	FWeatherModel Model = BiasOnlyModel({1, 2, 3, 4, 5, 6, 7});
	// Shows that the model is accepted before the damage, so the refusal below can only come from
	// Break.
	ASSERT_TRUE(Model.View().HasPredictableShape());
	GetParam().Break(Model);
	// The message pointer is optional; the check must refuse without one too.
	EXPECT_FALSE(Model.View().HasPredictableShape());
	FString Problem;
	EXPECT_FALSE(Model.View().HasPredictableShape(&Problem));
	EXPECT_EQ(Problem, GetParam().Problem);
}

// Messages count rows from 1, so shortening Weights[4] is reported as row 5. Row 1 sets the number
// of outputs that the other rows, the bias and the output statistics must reach.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WeatherShapeTest,
    testing::Values(FShapeCase{"ShortXMean", [](FWeatherModel& M) { M.XMean.Pop(); },
                               TEXT("'X_mean' must have at least 6 values, one per input; it has 5")},
                    FShapeCase{"ShortXStd", [](FWeatherModel& M) { M.XStd.Pop(); },
                               TEXT("'X_std' must have at least 6 values, one per input; it has 5")},
                    FShapeCase{"FiveWeightRows", [](FWeatherModel& M) { M.Weights.Pop(); },
                               TEXT("'weights' must have at least 6 rows, one per input; it has 5")},
                    FShapeCase{"FirstRowShorterThanFive",
                               [](FWeatherModel& M)
                               {
	                               for (TArray<float>& Row : M.Weights)
	                               {
		                               // Each row is cut alike, so the rows still agree with row 1
		                               // and only the minimum of five is broken.
		                               Row.SetNum(4);
	                               }
                               },
                               TEXT("'weights' rows must have at least 5 values, one per output; row 1 has 4")},
                    FShapeCase{"LaterRowShorterThanFirst", [](FWeatherModel& M) { M.Weights[4].Pop(); },
                               TEXT("the first 6 rows of 'weights' must have at least 7 values, as many as row 1; row 5 has 6")},
                    FShapeCase{"ShortBias", [](FWeatherModel& M) { M.Bias.Pop(); },
                               TEXT("'bias' must have at least 7 values, as many as row 1 of 'weights'; it has 6")},
                    FShapeCase{"ShortYMean", [](FWeatherModel& M) { M.YMean.Pop(); },
                               TEXT("'y_mean' must have at least 7 values, as many as row 1 of 'weights'; it has 6")},
                    FShapeCase{"ShortYStd", [](FWeatherModel& M) { M.YStd.Pop(); },
                               TEXT("'y_std' must have at least 7 values, as many as row 1 of 'weights'; it has 6")}),
    [](const testing::TestParamInfo<FShapeCase>& Info) { return Info.param.Name; });

TEST(WeatherModelView, ExtraRowsAndEntriesAreAllowed)
{
	FWeatherModel Model = BiasOnlyModel({1, 2, 3, 4, 5});
	// A seventh row is never used as an input row, so its length of two does not matter.
	Model.Weights.Add({1, 2});
	Model.XMean.Add(7);
	Model.XStd.Add(7);
	// Row 4 becomes longer than row 1, which is allowed: the lengths are minimums.
	Model.Weights[3].Add(1);
	EXPECT_TRUE(Model.View().HasPredictableShape());
}
