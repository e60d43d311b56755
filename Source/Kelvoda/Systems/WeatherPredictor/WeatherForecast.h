#pragma once

#include "CoreMinimal.h"

// The categories the weather model chooses between. The component names each with the
// corresponding value of the game's reflected EWeatherCondition.
enum class EWeatherCategory : uint8
{
	Clear,
	Cloudy,
	Rain,
	Snow,
};

// The weather model's forecast for the next day, clamped to the game's ranges.
struct FWeatherForecast
{
	float Temperature = 0.f;
	float Humidity = 0.f;
	float DewPoint = 0.f;
	float Wind = 0.f;
	float Precipitation = 0.f;
	EWeatherCategory Category = EWeatherCategory::Clear;
};
