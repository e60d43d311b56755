/*
 * Turns a parsed JSON object into a weather model by running each of its arrays through one float
 * conversion. Lengths are not checked here: HasPredictableShape, on the model's view, judges them.
 */
#include "WeatherModelReader.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

FWeatherModel FWeatherModelReader::Read(const FJsonObject& Document)
{
	FWeatherModel Model;
	Model.XMean = ReadFloatArray(Document.GetArrayField(TEXT("X_mean")));
	Model.XStd = ReadFloatArray(Document.GetArrayField(TEXT("X_std")));
	Model.YMean = ReadFloatArray(Document.GetArrayField(TEXT("y_mean")));
	Model.YStd = ReadFloatArray(Document.GetArrayField(TEXT("y_std")));
	for (const TSharedPtr<FJsonValue>& Row : Document.GetArrayField(TEXT("weights")))
	{
		// Rows keep their document order, which is what makes row k the weights of input feature
		// k.
		Model.Weights.Add(ReadFloatArray(Row->AsArray()));
	}
	Model.Bias = ReadFloatArray(Document.GetArrayField(TEXT("bias")));
	return Model;
}

TArray<float> FWeatherModelReader::ReadFloatArray(const TArray<TSharedPtr<FJsonValue>>& Values)
{
	TArray<float> Result;
	Result.Reserve(Values.Num());
	for (const TSharedPtr<FJsonValue>& Value : Values)
	{
		Result.Add(static_cast<float>(Value->AsNumber()));
	}
	return Result;
}
