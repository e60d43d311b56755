#include "WeatherModelView.h"

namespace
{
	// The comparisons themselves decide where a not-a-number goes: to the bound.
	float MinOf(float A, float B)
	{
		return A < B ? A : B;
	}

	float MaxOf(float A, float B)
	{
		return A > B ? A : B;
	}

	// Says which rule is broken when the caller asks; false, so that a failed check can return it.
	template <typename... ArgTypes>
	bool Refuse(FString* OutProblem, const TCHAR* Format, const ArgTypes&... Args)
	{
		if (OutProblem)
		{
			*OutProblem = FString::Printf(Format, Args...);
		}
		return false;
	}

	struct FNamedLength
	{
		const TCHAR* Key;
		int32 Num;
	};
}

bool FWeatherModelView::HasPredictableShape(FString* OutProblem) const
{
	for (const FNamedLength& Array : {FNamedLength{TEXT("X_mean"), XMean.Num()}, FNamedLength{TEXT("X_std"), XStd.Num()}})
	{
		if (Array.Num < NumInputs)
		{
			return Refuse(OutProblem, TEXT("'%s' must have at least %d values, one per input; it has %d"), Array.Key, NumInputs, Array.Num);
		}
	}
	if (Weights.Num() < NumInputs)
	{
		return Refuse(OutProblem, TEXT("'weights' must have at least %d rows, one per input; it has %d"), NumInputs, Weights.Num());
	}
	const int32 NumOutputs = Weights[0].Num();
	if (NumOutputs < NumUsedOutputs)
	{
		return Refuse(OutProblem, TEXT("'weights' rows must have at least %d values, one per output; row 1 has %d"), NumUsedOutputs,
		              NumOutputs);
	}
	for (int32 Row = 1; Row < NumInputs; ++Row)
	{
		if (Weights[Row].Num() < NumOutputs)
		{
			return Refuse(OutProblem, TEXT("the first %d rows of 'weights' must have at least %d values, as many as row 1; row %d has %d"),
			              NumInputs, NumOutputs, Row + 1, Weights[Row].Num());
		}
	}
	for (const FNamedLength& Array :
	     {FNamedLength{TEXT("bias"), Bias.Num()}, FNamedLength{TEXT("y_mean"), YMean.Num()}, FNamedLength{TEXT("y_std"), YStd.Num()}})
	{
		if (Array.Num < NumOutputs)
		{
			return Refuse(OutProblem, TEXT("'%s' must have at least %d values, as many as row 1 of 'weights'; it has %d"), Array.Key,
			              NumOutputs, Array.Num);
		}
	}
	return true;
}

FWeatherForecast FWeatherModelView::Predict(const float (&Inputs)[NumInputs]) const
{
	// A zero standard deviation is passed on: the clamps below send the resulting not-a-number
	// temperature, humidity and precipitation to their bounds, dew point and wind carry it.
	float Normalised[NumInputs];
	for (int32 Feature = 0; Feature < NumInputs; ++Feature)
	{
		const float Centred = Inputs[Feature] - XMean[Feature];
		Normalised[Feature] = Centred / XStd[Feature];
	}

	// Outputs beyond the fifth would be computed only to be ignored; leaving them out changes nothing.
	float Outputs[NumUsedOutputs];
	for (int32 Output = 0; Output < NumUsedOutputs; ++Output)
	{
		float Sum = Bias[Output];
		for (int32 Feature = 0; Feature < NumInputs; ++Feature)
		{
			const float Term = Normalised[Feature] * Weights[Feature][Output];
			Sum = Sum + Term;
		}
		const float Scaled = Sum * YStd[Output];
		Outputs[Output] = Scaled + YMean[Output];
	}

	FWeatherForecast Forecast;
	Forecast.Temperature = MaxOf(MinOf(Inputs[1] + Outputs[0], 50.f), -40.f);
	Forecast.Humidity = MaxOf(MinOf(Inputs[2] + Outputs[1], 100.f), 0.f);
	Forecast.DewPoint = Inputs[3] + Outputs[2];
	Forecast.Wind = Inputs[4] + Outputs[3];
	// Precipitation is predicted as an amount, not a change.
	Forecast.Precipitation = MaxOf(Outputs[4], 0.f);
	Forecast.Category = ChooseCategory(Forecast.Temperature, Forecast.Humidity, Forecast.Precipitation);
	return Forecast;
}

EWeatherCategory FWeatherModelView::ChooseCategory(float Temperature, float Humidity, float Precipitation)
{
	if (Precipitation > 1.5f)
	{
		return Temperature > 0.f ? EWeatherCategory::Rain : EWeatherCategory::Snow;
	}
	// Humid air above the threshold reads as clear: the game's categories say so.
	return Humidity > 80.f ? EWeatherCategory::Clear : EWeatherCategory::Cloudy;
}
