#pragma once

#include "CoreMinimal.h"
#include "WeatherForecast.h"

// A linear weather model read in place: six arrays of single-precision numbers. The prediction is a
// pure function of the model and its six inputs, in single precision with every step rounded.
struct KELVODA_API FWeatherModelView
{
	// Input features, in order: day of year, previous temperature, humidity, dew point, wind, precipitation.
	static constexpr int32 NumInputs = 6;
	// Outputs, in order: temperature change, humidity change, dew-point change, wind change, precipitation.
	static constexpr int32 NumUsedOutputs = 5;

	// Row k holds the weights of input feature k, column i those of output i.
	const TArray<TArray<float>>& Weights;
	const TArray<float>& Bias;
	const TArray<float>& XMean;
	const TArray<float>& XStd;
	const TArray<float>& YMean;
	const TArray<float>& YStd;

	bool IsLoaded() const { return Weights.Num() > 0; }

	// Whether every array is long enough for a prediction to read only inside it. When it is not and
	// OutProblem is given, OutProblem says which rule the model breaks, in the model file's names.
	bool HasPredictableShape(FString* OutProblem = nullptr) const;

	// Expects a loaded model of predictable shape. Allocates nothing.
	FWeatherForecast Predict(const float (&Inputs)[NumInputs]) const;

	static EWeatherCategory ChooseCategory(float Temperature, float Humidity, float Precipitation);
};
