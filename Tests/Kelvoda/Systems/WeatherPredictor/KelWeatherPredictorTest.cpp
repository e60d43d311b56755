/*
 * Checks how a weather predictor loads a JSON model and what it then predicts, mostly through the
 * exact lines it logs. Tests built on the main fixture write a small model file into a temporary
 * directory, load it into a fresh predictor, and compare the captured LogTemp lines and the
 * prediction with worked values. Capture is shared by loading and predicting, so a test clears it
 * between the two when only the later lines matter. Loading and predicting fail separately: a file
 * can load and still be refused at prediction. One further test uses a world, where beginning play
 * loads the project's own model.
 */
#include "Systems/WeatherPredictor/KelWeatherPredictor.h"

#include "WorldFixture.h"
#include "EnginePrinters.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
	// The bias-only model of the worked example: outputs (1, 2, 3, 4, 5) whatever the inputs.
	constexpr const char* BiasModel = R"({
		"X_mean": [0, 0, 0, 0, 0, 0], "X_std": [1, 1, 1, 1, 1, 1],
		"y_mean": [0, 0, 0, 0, 0], "y_std": [1, 1, 1, 1, 1],
		"weights": [[0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0]],
		"bias": [1, 2, 3, 4, 5]})";

	// Holds no category, because LogTempLines has already dropped every line outside LogTemp.
	struct FExpectedLine
	{
		ELogVerbosity::Type Verbosity;
		FString Message;
	};

	class KelWeatherPredictorTest : public testing::Test
	{
	protected:
		void SetUp() override { Predictor = NewObject<UKelWeatherPredictor>(); }

		// Returns the full path, so the result can go straight to LoadModel.
		FString WriteModel(const char* FileName, const std::string& Bytes)
		{
			Folder.WriteBytes(FileName, Bytes);
			return Folder.Path(FileName);
		}

		// The inputs are fixed, so results differ between tests only through the loaded model.
		FWeatherPrediction Predict() { return Predictor->PredictWeather(100, 10, 50, 5, 3, 0); }

		// Filters by category, so lines logged under other categories cannot upset the counts and
		// positions that the tests compare. The captured order is kept.
		TArray<FExpectedLine> LogTempLines() const
		{
			TArray<FExpectedLine> Result;
			for (const FOutputDeviceCapture::FCapturedLine& Line : Capture.GetLines())
			{
				if (Line.Category == FName(TEXT("LogTemp")))
				{
					Result.Add({Line.Verbosity, Line.Message});
				}
			}
			return Result;
		}

		// Requires the same lines in the same order, with nothing extra.
		void ExpectLogTemp(const TArray<FExpectedLine>& Expected) const
		{
			const TArray<FExpectedLine> Actual = LogTempLines();
			// The count must match before the loop indexes both arrays. A failed ASSERT leaves
			// only this helper; the calling test carries on.
			ASSERT_EQ(Actual.Num(), Expected.Num());
			for (int32 Index = 0; Index < Expected.Num(); ++Index)
			{
				EXPECT_EQ(Actual[Index].Verbosity, Expected[Index].Verbosity) << "line " << Index;
				// Equals is used because FString's == ignores case.
				EXPECT_TRUE(Actual[Index].Message.Equals(Expected[Index].Message, ESearchCase::CaseSensitive))
				    << "line " << Index << ": " << TCHAR_TO_UTF8(*Actual[Index].Message);
			}
		}

		FTemporaryDirectory Folder;
		UKelWeatherPredictor* Predictor = nullptr;
		FOutputDeviceCapture Capture;
	};

	// LoadModel logs this line before it looks at the file, so it is expected for a missing file
	// too.
	FString Trying(const FString& Path)
	{
		return FString::Printf(TEXT("Trying to load weather model: %s"), *Path);
	}
}

TEST_F(KelWeatherPredictorTest, SuccessfulLoadWritesThreeWarningsAndOneLog)
{
	const FString Path = WriteModel("model.json", BiasModel);
	FString Text;
	// Reads the file separately to get the character count that the size line must report.
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Path));

	EXPECT_TRUE(Predictor->LoadModel(Path));
	ExpectLogTemp({{ELogVerbosity::Warning, Trying(Path)},
	               {ELogVerbosity::Warning, FString::Printf(TEXT("Loaded JSON. Size: %d characters"), Text.Len())},
	               {ELogVerbosity::Warning, TEXT("Weights rows: 6 | Bias count: 5 | XMean: 6 | YMean: 5")},
	               {ELogVerbosity::Log, TEXT("Weather model loaded successfully")}});
	// Zero weights, zero means and unit deviations leave only the bias, which is added to the
	// matching input: 10 + 1 = 11, 50 + 2 = 52, 5 + 3 = 8 and 3 + 4 = 7.
	const FWeatherPrediction Result = Predict();
	EXPECT_EQ(Result.Temperature, 11.f);
	EXPECT_EQ(Result.Humidity, 52.f);
	EXPECT_EQ(Result.DewPoint, 8.f);
	EXPECT_EQ(Result.Wind, 7.f);
	EXPECT_EQ(Result.Precipitation, 5.f);
	EXPECT_EQ(Result.Condition, EWeatherCondition::Rain);
}

TEST_F(KelWeatherPredictorTest, SizeCountsCharactersNotBytes)
{
	// Two-byte and three-byte UTF-8 sequences after a byte-order mark: 11 characters, 18 bytes.
	const FString Path = WriteModel("utf8.json", "\xEF\xBB\xBF{\"a\":\"\xC3\xA9\xE2\x82\xAC\xC3\xA9\"}");
	EXPECT_TRUE(Predictor->LoadModel(Path));
	ASSERT_GE(LogTempLines().Num(), 2);
	EXPECT_EQ(LogTempLines()[1].Message, TEXT("Loaded JSON. Size: 11 characters"));
}

TEST_F(KelWeatherPredictorTest, EmptyObjectLoadsButLeavesTheModelEmpty)
{
	const FString Path = WriteModel("empty.json", "{}");
	// Any JSON object loads; absent arrays count as zero entries, and the lack of a model shows
	// only when a prediction is asked for.
	EXPECT_TRUE(Predictor->LoadModel(Path));
	ExpectLogTemp({{ELogVerbosity::Warning, Trying(Path)},
	               {ELogVerbosity::Warning, TEXT("Loaded JSON. Size: 2 characters")},
	               {ELogVerbosity::Warning, TEXT("Weights rows: 0 | Bias count: 0 | XMean: 0 | YMean: 0")},
	               {ELogVerbosity::Log, TEXT("Weather model loaded successfully")}});

	Capture.Clear();
	const FWeatherPrediction Result = Predict();
	ExpectLogTemp({{ELogVerbosity::Error, TEXT("Weather model not loaded")}});
	EXPECT_EQ(Result.Temperature, 0.f);
	EXPECT_EQ(Result.Condition, EWeatherCondition::Clear);
}

// One load that must fail, from either written contents or a path outside the test's directory.
struct FFailedLoadCase
{
	const char* Name;
	const char* Contents; // written to a fresh file; null to load ExistingPath instead
	const TCHAR* ExistingPath;
	// The last line expected from the load, logged as an Error.
	const TCHAR* Error;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const FFailedLoadCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// The parameter interface is added separately because the base fixture derives from testing::Test,
// not TestWithParam.
class KelWeatherPredictorFailedLoadTest : public KelWeatherPredictorTest, public testing::WithParamInterface<FFailedLoadCase>
{
};

TEST_P(KelWeatherPredictorFailedLoadTest, KeepsTheModelLoadedBefore)
{
	// A good model goes in first, so that the prediction at the end can show whether the failed
	// load disturbed it.
	ASSERT_TRUE(Predictor->LoadModel(WriteModel("good.json", BiasModel)));
	Capture.Clear();

	const FFailedLoadCase& Case = GetParam();
	const FString Path = Case.Contents ? WriteModel("bad.json", Case.Contents) : FString(Case.ExistingPath);
	EXPECT_FALSE(Predictor->LoadModel(Path));

	TArray<FExpectedLine> Expected = {{ELogVerbosity::Warning, Trying(Path)}};
	// The size line appears only once the file has been read, so the cases without contents go
	// straight from the attempt to the error.
	if (Case.Contents)
	{
		// The byte length equals the character count here because the contents of these cases are
		// plain ASCII.
		Expected.Add({ELogVerbosity::Warning, FString::Printf(TEXT("Loaded JSON. Size: %d characters"), int32(strlen(Case.Contents)))});
	}
	Expected.Add({ELogVerbosity::Error, Case.Error});
	ExpectLogTemp(Expected);

	// 10 + 1 from the first model's bias; a predictor left empty would give 0.
	EXPECT_EQ(Predict().Temperature, 11.f);
}

// The top-level array is valid JSON but still fails, because a model must be an object.
INSTANTIATE_TEST_SUITE_P(Failures, KelWeatherPredictorFailedLoadTest,
                         testing::Values(FFailedLoadCase{"MissingFile", nullptr, TEXT("/nonexistent/weather_model.json"),
                                                         TEXT("Weather model file does not exist!")},
                                         // A regular file whose first bytes cannot be read: the start of the process's memory is unmapped.
                                         FFailedLoadCase{"UnreadableFile", nullptr, TEXT("/proc/self/mem"),
                                                         TEXT("File exists but could not read it")},
                                         FFailedLoadCase{"TopLevelArray", "[1, 2, 3]", nullptr, TEXT("Failed to parse weather JSON")},
                                         FFailedLoadCase{"Truncated", "{\"bias\": [1, 2", nullptr, TEXT("Failed to parse weather JSON")},
                                         FFailedLoadCase{"NotJson", "weights = 1", nullptr, TEXT("Failed to parse weather JSON")}),
                         [](const testing::TestParamInfo<FFailedLoadCase>& Info) { return Info.param.Name; });

TEST_F(KelWeatherPredictorTest, LoadingTwiceReplacesRatherThanAppends)
{
	const FString Path = WriteModel("model.json", BiasModel);
	ASSERT_TRUE(Predictor->LoadModel(Path));
	ASSERT_TRUE(Predictor->LoadModel(Path));
	// The first load already logs this line. Appending would make the second report 6 + 6 = 12
	// rows, which the next check rules out.
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Weights rows: 6 | Bias count: 5 | XMean: 6 | YMean: 5")));
	EXPECT_FALSE(Capture.ContainsMessage(TEXT("Weights rows: 12")));
}

TEST_F(KelWeatherPredictorTest, ModelOfTheWrongShapeIsRefusedAtPredictionAndSaidOncePerLoad)
{
	// Five rows of weights: a sixth feature's weights would be read past the end.
	const FString Path = WriteModel("short.json", R"({"X_mean": [0, 0, 0, 0, 0, 0], "X_std": [1, 1, 1, 1, 1, 1],
		"y_mean": [0, 0, 0, 0, 0], "y_std": [1, 1, 1, 1, 1], "bias": [1, 2, 3, 4, 5],
		"weights": [[0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0]]})");
	const FExpectedLine WrongShape = {ELogVerbosity::Error, TEXT("Weather model has the wrong shape: 'weights' must have at least 6 rows, "
	                                                             "one per input; it has 5. Fix the model file and load it again.")};
	// The second pass shows that loading again re-arms the error, even for the same file.
	for (int32 Load = 0; Load < 2; ++Load)
	{
		// The load itself succeeds, since the shape is not judged until prediction. Clearing
		// afterwards leaves only the lines from the three predictions, of which just the first may
		// log.
		ASSERT_TRUE(Predictor->LoadModel(Path));
		Capture.Clear();
		for (int32 Call = 0; Call < 3; ++Call)
		{
			const FWeatherPrediction Result = Predict();
			EXPECT_EQ(Result.Temperature, 0.f);
			EXPECT_EQ(Result.Humidity, 0.f);
			EXPECT_EQ(Result.Precipitation, 0.f);
			EXPECT_EQ(Result.Condition, EWeatherCondition::Clear);
		}
		ExpectLogTemp({WrongShape});
	}
}

struct FConditionCase
{
	const char* Name;
	// JSON text for the whole bias array, brackets included.
	const char* Bias;
	EWeatherCondition Expected;
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const FConditionCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class KelWeatherPredictorConditionTest : public KelWeatherPredictorTest, public testing::WithParamInterface<FConditionCase>
{
};

TEST_P(KelWeatherPredictorConditionTest, NamesTheModelsCategory)
{
	std::string Model = BiasModel;
	// The searched text must match the array in BiasModel character for character. If its spacing
	// changed, find would return npos and replace would throw.
	Model.replace(Model.find("[1, 2, 3, 4, 5]"), strlen("[1, 2, 3, 4, 5]"), GetParam().Bias);
	ASSERT_TRUE(Predictor->LoadModel(WriteModel("model.json", Model)));
	// For Snow, a bias of -20 brings the temperature to 10 - 20 = -10 while precipitation stays 5;
	// Rain has the same precipitation at 11 degrees.
	EXPECT_EQ(Predict().Condition, GetParam().Expected);
}

// The inputs are (100, 10, 50, 5, 3, 0): temperature 10 and humidity 50 before the bias.
INSTANTIATE_TEST_SUITE_P(Categories, KelWeatherPredictorConditionTest,
                         testing::Values(FConditionCase{"Rain", "[1, 2, 3, 4, 5]", EWeatherCondition::Rain},
                                         FConditionCase{"Snow", "[-20, 2, 3, 4, 5]", EWeatherCondition::Snow},
                                         FConditionCase{"Clear", "[1, 40, 3, 4, 0]", EWeatherCondition::Clear},
                                         FConditionCase{"Cloudy", "[1, 2, 3, 4, 0]", EWeatherCondition::Cloudy}),
                         [](const testing::TestParamInfo<FConditionCase>& Info) { return Info.param.Name; });

class KelWeatherPredictorPlayTest : public FWorldFixture
{
};

TEST_F(KelWeatherPredictorPlayTest, BeginPlayLoadsTheProjectModel)
{
	// Must exist before play begins, because that is when the load logs its lines.
	FOutputDeviceCapture Capture;
	UKelWeatherPredictor* Predictor = SpawnWithComponent<UKelWeatherPredictor>(TEXT("Station"));
	World->BeginPlay();

	// The expected path is joined with a plain +, so the directory has to end in a slash.
	ASSERT_TRUE(FPaths::ProjectDir().EndsWith(TEXT("/")));
	const FString Expected = FPaths::ProjectDir() + TEXT("Models/weather_model.json");
	EXPECT_TRUE(Capture.ContainsMessage(*Trying(Expected)));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Weather model loaded successfully")));
	EXPECT_EQ(Capture.CountLines(FName(TEXT("LogTemp")), ELogVerbosity::Error), 0);

	const FWeatherPrediction Result = Predictor->PredictWeather(180, 15, 70, 8, 4, 1);
	// The project model's exact output is not fixed here, so only a plausible range is checked.
	// Zero is excluded because a predictor without a usable model returns it.
	EXPECT_GE(Result.Temperature, -40.f);
	EXPECT_LE(Result.Temperature, 50.f);
	EXPECT_NE(Result.Temperature, 0.f);
}

TEST(KelWeatherPredictor, NeverTicks)
{
	// Reads the class default object, so no instance or world is needed.
	EXPECT_FALSE(GetDefault<UKelWeatherPredictor>()->PrimaryComponentTick.bCanEverTick);
}
