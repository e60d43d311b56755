#pragma once

#include "CoreMinimal.h"
#include "WeatherModelView.h"

// The six arrays of a weather model, owned: what reading a model file produces. Each starts empty,
// so a designated initializer may leave any of them out.
struct FWeatherModel
{
	TArray<TArray<float>> Weights{};
	TArray<float> Bias{};
	TArray<float> XMean{};
	TArray<float> XStd{};
	TArray<float> YMean{};
	TArray<float> YStd{};

	FWeatherModelView View() const { return FWeatherModelView{Weights, Bias, XMean, XStd, YMean, YStd}; }
};
