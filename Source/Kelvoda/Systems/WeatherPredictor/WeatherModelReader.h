#pragma once

#include "CoreMinimal.h"
#include "WeatherModel.h"

class FJsonObject;
class FJsonValue;

// Fills a weather model from a parsed model file.
class KELVODA_API FWeatherModelReader
{
public:
	// Keys are matched ignoring case. A key that is missing or not an array gives an empty array, an
	// element without a number reads as 0, and an element of "weights" that is not an array is an
	// empty row, still appended.
	static FWeatherModel Read(const FJsonObject& Document);

	// Each value's number reading, stored as the nearest float.
	static TArray<float> ReadFloatArray(const TArray<TSharedPtr<FJsonValue>>& Values);
};
