// Collecting N unreachable objects that share one outer, for N of 1,000 and 10,000: the cost per
// object must not grow with N.

#include "BaselineRatioReporter.h"

#include "Logging/LogCategoryRegistry.h"
#include "TestEngine.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UPackage* Outer = nullptr;

	// The same names each round: names made up anew for every object would fill the name table.
	TArray<FName> MakeNames(int32 NumObjects)
	{
		TArray<FName> Names;
		for (int32 Index = 0; Index < NumObjects; ++Index)
		{
			Names.Add(FName(FString::Printf(TEXT("Garbage_%d"), Index)));
		}
		return Names;
	}

	void CollectGarbageOf(benchmark::State& State)
	{
		const TArray<FName> Names = MakeNames(int32(State.range(0)));
		const int32 NumObjects = Names.Num();
		for (auto _ : State)
		{
			State.PauseTiming();
			for (const FName& Name : Names)
			{
				NewObject<UObject>(Outer, Name);
			}
			State.ResumeTiming();
			CollectGarbage();
		}
		State.SetItemsProcessed(State.iterations() * NumObjects);
	}
}

BENCHMARK(CollectGarbageOf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	// Each collection logs a line; the console would be measured with it.
	FLogCategoryRegistry::Get().ProcessLogCommands(TEXT("global Warning"));
	Outer = CreatePackage(TEXT("/Temp/CollectGarbageBenchmark"));
	Outer->AddToRoot();

	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(argc, argv, {{"CollectGarbageOf/10000", "CollectGarbageOf/1000"}});
	FTestEngine::Stop();
	return ExitCode;
}
