#pragma once

#include "CoreMinimal.h"
#include "WeatherModel.h"

// Fills a weather model from a parsed document. The document needs only three readings, so tests
// can hand in their own: Document.GetArrayField(Key) gives the field's array of values (empty when
// the key is missing or not an array), Value->AsArray() an element's elements (empty when it is not
// an array) and Value->AsNumber() its number (0 when it has none).
class FWeatherModelReader
{
public:
	template <typename DocumentType>
	static FWeatherModel Read(const DocumentType& Document)
	{
		FWeatherModel Model;
		Model.XMean = ReadFloatArray(Document.GetArrayField(TEXT("X_mean")));
		Model.XStd = ReadFloatArray(Document.GetArrayField(TEXT("X_std")));
		Model.YMean = ReadFloatArray(Document.GetArrayField(TEXT("y_mean")));
		Model.YStd = ReadFloatArray(Document.GetArrayField(TEXT("y_std")));
		for (const auto& Row : Document.GetArrayField(TEXT("weights")))
		{
			Model.Weights.Add(ReadFloatArray(Row->AsArray()));
		}
		Model.Bias = ReadFloatArray(Document.GetArrayField(TEXT("bias")));
		return Model;
	}

	// Each value's number reading, stored as the nearest float.
	template <typename ValueArrayType>
	static TArray<float> ReadFloatArray(const ValueArrayType& Values)
	{
		TArray<float> Result;
		Result.Reserve(Values.Num());
		for (const auto& Value : Values)
		{
			Result.Add(static_cast<float>(Value->AsNumber()));
		}
		return Result;
	}
};
