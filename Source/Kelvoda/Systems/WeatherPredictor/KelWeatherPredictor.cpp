/*
 * Loads a linear weather model from JSON and turns a day's readings into a forecast. BeginPlay
 * passes the project's model file to LoadModel, which moves the parsed arrays into the component's
 * fields. PredictWeather wraps those fields in a view that checks them and does the arithmetic,
 * then converts the result to the script-facing struct. Without a loaded model, or with one of the
 * wrong shape, it returns a default prediction.
 */
#include "KelWeatherPredictor.h"

#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "WeatherModelReader.h"
#include "WeatherModelView.h"

namespace
{
	// Four of the seven conditions can result: Storm, Fog and Drought are never produced here. A
	// value that matches no case becomes Clear.
	EWeatherCondition ToCondition(EWeatherCategory Category)
	{
		switch (Category)
		{
			case EWeatherCategory::Clear:
				return EWeatherCondition::Clear;
			case EWeatherCategory::Cloudy:
				return EWeatherCondition::Cloudy;
			case EWeatherCategory::Rain:
				return EWeatherCondition::Rain;
			case EWeatherCategory::Snow:
				return EWeatherCondition::Snow;
		}
		return EWeatherCondition::Clear;
	}

	FWeatherPrediction ToPrediction(const FWeatherForecast& Forecast)
	{
		FWeatherPrediction Prediction;
		Prediction.Temperature = Forecast.Temperature;
		Prediction.Humidity = Forecast.Humidity;
		Prediction.DewPoint = Forecast.DewPoint;
		Prediction.Wind = Forecast.Wind;
		Prediction.Precipitation = Forecast.Precipitation;
		Prediction.Condition = ToCondition(Forecast.Category);
		return Prediction;
	}

	// Repeats the shape check to obtain its explanation, which the plain test in PredictWeather
	// does not ask for.
	void ReportWrongShape(const FWeatherModelView& Model)
	{
		FString Problem;
		Model.HasPredictableShape(&Problem);
		UE_LOG(LogTemp, Error, TEXT("Weather model has the wrong shape: %s. Fix the model file and load it again."), *Problem);
	}
}

UKelWeatherPredictor::UKelWeatherPredictor()
{
	// Work happens only on load and on request, so no tick is needed.
	PrimaryComponentTick.bCanEverTick = false;
}

void UKelWeatherPredictor::BeginPlay()
{
	Super::BeginPlay();

	const FString ModelPath = FPaths::ProjectDir() / TEXT("Models/weather_model.json");
	LoadModel(ModelPath);
}

bool UKelWeatherPredictor::LoadModel(FString FilePath)
{
	UE_LOG(LogTemp, Warning, TEXT("Trying to load weather model: %s"), *FilePath);

	// Tested apart from reading, so the log tells a missing file from an unreadable one.
	if (!FPaths::FileExists(FilePath))
	{
		UE_LOG(LogTemp, Error, TEXT("Weather model file does not exist!"));
		return false;
	}

	FString JsonText;
	if (!FFileHelper::LoadFileToString(JsonText, *FilePath))
	{
		UE_LOG(LogTemp, Error, TEXT("File exists but could not read it"));
		return false;
	}
	UE_LOG(LogTemp, Warning, TEXT("Loaded JSON. Size: %d characters"), JsonText.Len());

	TSharedPtr<FJsonObject> Document;
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(JsonText);
	if (!FJsonSerializer::Deserialize(Reader, Document) || !Document.IsValid())
	{
		UE_LOG(LogTemp, Error, TEXT("Failed to parse weather JSON"));
		return false;
	}

	// Nothing before this point touches the fields, so an earlier return leaves the model in use
	// intact. The six arrays are then replaced together, because weights from one model do not fit
	// the means and deviations of another.
	FWeatherModel Model = FWeatherModelReader::Read(*Document);
	XMean = MoveTemp(Model.XMean);
	XStd = MoveTemp(Model.XStd);
	YMean = MoveTemp(Model.YMean);
	YStd = MoveTemp(Model.YStd);
	Weights = MoveTemp(Model.Weights);
	Bias = MoveTemp(Model.Bias);
	// Lets the new model report its own shape problem, even if the previous one had already done
	// so.
	bWrongShapeReported = false;

	UE_LOG(LogTemp, Warning, TEXT("Weights rows: %d | Bias count: %d | XMean: %d | YMean: %d"), Weights.Num(), Bias.Num(), XMean.Num(),
	       YMean.Num());
	UE_LOG(LogTemp, Log, TEXT("Weather model loaded successfully"));
	return true;
}

FWeatherPrediction UKelWeatherPredictor::PredictWeather(float DayOfYear, float PreviousTemp, float PreviousHumidity, float PreviousDewPoint,
                                                        float PreviousWind, float PreviousPrecipitation)
{
	const FWeatherModelView Model{Weights, Bias, XMean, XStd, YMean, YStd};
	// Comes before the shape test so that a model never loaded gets its own message instead of a
	// shape error.
	if (!Model.IsLoaded())
	{
		UE_LOG(LogTemp, Error, TEXT("Weather model not loaded"));
		return FWeatherPrediction();
	}

	// A loaded model too small for its own outputs is refused here rather than at load, so that
	// loading keeps one rule (a parsed document always replaces the model) and no read leaves an
	// array. Said once per load: scripts may predict every frame.
	if (!Model.HasPredictableShape())
	{
		if (!bWrongShapeReported)
		{
			ReportWrongShape(Model);
			bWrongShapeReported = true;
		}
		return FWeatherPrediction();
	}

	// The order must match the weight rows: DayOfYear is input 0 and uses row 0,
	// PreviousPrecipitation is input 5 and uses row 5.
	const float Inputs[FWeatherModelView::NumInputs] = {DayOfYear,        PreviousTemp, PreviousHumidity,
	                                                    PreviousDewPoint, PreviousWind, PreviousPrecipitation};
	return ToPrediction(Model.Predict(Inputs));
}
