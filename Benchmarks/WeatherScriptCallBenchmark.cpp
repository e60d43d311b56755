// A script call of PredictWeather by name (function lookup, parameter block, thunk), and the
// same call prepared once and repeated, against the direct C++ call, with the project's model
// loaded.

#include "BaselineRatioReporter.h"

#include "Misc/Paths.h"
#include "Systems/WeatherPredictor/KelWeatherPredictor.h"
#include "TestEngine.h"
#include "UObject/ScriptCall.h"

namespace
{
	UKelWeatherPredictor* Predictor = nullptr;

	const float Inputs[] = {172, 18.5f, 64, 9, 3.5f, 0.4f};

	void PredictWeatherDirect(benchmark::State& State)
	{
		for (auto _ : State)
		{
			FWeatherPrediction Result = Predictor->PredictWeather(Inputs[0], Inputs[1], Inputs[2], Inputs[3], Inputs[4], Inputs[5]);
			benchmark::DoNotOptimize(Result);
		}
	}

	// The script calls read the result where the call left it, as callers do: a copy would load the
	// whole value straight after the function stored it field by field, a stall the direct call
	// never has.
	void PredictWeatherByName(benchmark::State& State)
	{
		for (auto _ : State)
		{
			FScriptCall Call(Predictor->GetClass(), TEXT("PredictWeather"));
			Call.SetArguments(Inputs[0], Inputs[1], Inputs[2], Inputs[3], Inputs[4], Inputs[5]);
			Call.Invoke(Predictor);
			const FWeatherPrediction& Result = Call.GetReturnValue<FWeatherPrediction>();
			benchmark::DoNotOptimize(Result);
		}
	}

	void PredictWeatherPrepared(benchmark::State& State)
	{
		FScriptCall Call = FScriptCall::Prepare(Predictor, TEXT("PredictWeather"));
		for (auto _ : State)
		{
			Call.SetArguments(Inputs[0], Inputs[1], Inputs[2], Inputs[3], Inputs[4], Inputs[5]);
			Call.Invoke();
			const FWeatherPrediction& Result = Call.GetReturnValue<FWeatherPrediction>();
			benchmark::DoNotOptimize(Result);
		}
		if (!Call.GetError().IsEmpty())
		{
			State.SkipWithError(TCHAR_TO_UTF8(*Call.GetError()));
		}
	}
}

BENCHMARK(PredictWeatherDirect);
BENCHMARK(PredictWeatherByName);
BENCHMARK(PredictWeatherPrepared);

int main(int argc, char** argv)
{
	FTestEngine::Start();

	Predictor = NewObject<UKelWeatherPredictor>();
	Predictor->AddToRoot();
	LogTemp.SetVerbosity(ELogVerbosity::Error);
	if (!Predictor->LoadModel(FPaths::ProjectDir() / TEXT("Models/weather_model.json")))
	{
		return 1;
	}

	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(
	    argc, argv, {{"PredictWeatherByName", "PredictWeatherDirect"}, {"PredictWeatherPrepared", "PredictWeatherDirect"}});
	FTestEngine::Stop();
	return ExitCode;
}
