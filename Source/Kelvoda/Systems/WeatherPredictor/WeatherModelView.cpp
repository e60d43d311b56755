#include "WeatherModelView.h"

#include "KelWeatherPredictor.h"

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
}

bool FWeatherModelView::HasPredictableShape() const
{
	if (Weights.Num() < NumInputs || XMean.Num() < NumInputs || XStd.Num() < NumInputs)
	{
		return false;
	}
	const int32 NumOutputs = Weights[0].Num();
	if (NumOutputs < NumUsedOutputs || Bias.Num() < NumOutputs || YMean.Num() < NumOutputs || YStd.Num() < NumOutputs)
	{
		return false;
	}
	for (int32 Row = 1; Row < NumInputs; ++Row)
	{
		if (Weights[Row].Num() < NumOutputs)
		{
			return false;
		}
	}
	return true;
}

FWeatherPrediction FWeatherModelView::Predict(const float (&Inputs)[NumInputs]) const
{
	// A zero standard deviation is passed on: the clamps below send the resulting not-a-number
	// temperature, humidity and precipitation to their bounds, dew point and wind carry it.
	float Normalised[NumInputs];
	for (int32 Feature = 0; Feature < NumInputs; ++Feature)
	{
		const float Centred = Inputs[Feature] - XMean[Feature];
		Normalised[Feature] = Centred / XStd[Feature];
	}

	// Outputs beyond the fifth are computed as the model asks, and not used.
	const int32 NumOutputs = Weights[0].Num();
	TArray<float> Outputs;
	Outputs.SetNum(NumOutputs);
	for (int32 Output = 0; Output < NumOutputs; ++Output)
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

	FWeatherPrediction Prediction;
	Prediction.Temperature = MaxOf(MinOf(Inputs[1] + Outputs[0], 50.f), -40.f);
	Prediction.Humidity = MaxOf(MinOf(Inputs[2] + Outputs[1], 100.f), 0.f);
	Prediction.DewPoint = Inputs[3] + Outputs[2];
	Prediction.Wind = Inputs[4] + Outputs[3];
	// Precipitation is predicted as an amount, not a change.
	Prediction.Precipitation = MaxOf(Outputs[4], 0.f);
	Prediction.Condition = ChooseCondition(Prediction.Temperature, Prediction.Humidity, Prediction.Precipitation);
	return Prediction;
}

EWeatherCondition FWeatherModelView::ChooseCondition(float Temperature, float Humidity, float Precipitation)
{
	if (Precipitation > 1.5f)
	{
		return Temperature > 0.f ? EWeatherCondition::Rain : EWeatherCondition::Snow;
	}
	// Humid air above the threshold reads as clear: the game's categories say so.
	return Humidity > 80.f ? EWeatherCondition::Clear : EWeatherCondition::Cloudy;
}
