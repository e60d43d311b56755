// Loading a level of 10,000 actors against one of 1,000: parsing the text and building the world
// (spawning, components, properties, attachment, the timeline) must grow linearly.

#include "BaselineRatioReporter.h"

#include "Content/LevelLoader.h"
#include "Content/LevelParser.h"
#include "Engine/World.h"
#include "Logging/LogCategoryRegistry.h"
#include "TestEngine.h"
#include "UObject/GarbageCollection.h"

namespace
{
	// Each actor is placed, has a root and an attached child, sets a property, and every tenth is
	// called by the timeline.
	FString MakeLevelText(int32 NumActors)
	{
		FString Text = TEXT("Level\n");
		for (int32 Index = 0; Index < NumActors; ++Index)
		{
			Text += FString::Printf(TEXT("Actor Actor%d /Script/Engine.Actor\n"
			                             "\tLocation (X=%d.0,Y=0.0,Z=0.0)\n"
			                             "\tComponent Base /Script/Engine.SceneComponent\n"
			                             "\t\tRoot\n"
			                             "\tEnd\n"
			                             "\tComponent Mast /Script/Engine.SceneComponent\n"
			                             "\t\tAttach Base\n"
			                             "\t\tSet bHiddenInGame=true\n"
			                             "\tEnd\n"
			                             "End\n"),
			                        Index, Index);
		}
		for (int32 Index = 0; Index < NumActors; Index += 10)
		{
			Text += FString::Printf(TEXT("At %d Call Where%d = Actor%d.K2_GetActorLocation()\n"), 1 + Index / 10, Index, Index);
		}
		return Text;
	}

	bool Load(const FString& Text, UWorld* World, FContentError& OutError)
	{
		FLevelDescription Level;
		FLevelObjects Objects;
		FLevelTimeline Timeline;
		return FLevelParser::Parse(Text, TEXT("Benchmark.level"), Level, OutError) &&
		       FLevelLoader::Load(World, Level, Objects, Timeline, OutError);
	}

	UWorld* CreateWorld()
	{
		return UWorld::CreateWorld(EWorldType::Game, false);
	}

	void DestroyWorld(UWorld* World)
	{
		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}

	void LevelLoad(benchmark::State& State)
	{
		const FString Text = MakeLevelText(int32(State.range(0)));
		UWorld* World = CreateWorld();
		for (auto _ : State)
		{
			FContentError Error;
			const bool bLoaded = Load(Text, World, Error);
			State.PauseTiming();
			if (!bLoaded)
			{
				State.SkipWithError(TCHAR_TO_UTF8(*Error.ToString()));
			}
			DestroyWorld(World);
			World = CreateWorld();
			State.ResumeTiming();
		}
		DestroyWorld(World);
	}
}

BENCHMARK(LevelLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	// Each world's collection would log between the runs.
	FLogCategoryRegistry::Get().ProcessLogCommands(TEXT("global Warning"));
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(argc, argv, {{"LevelLoad/10000", "LevelLoad/1000"}});
	FTestEngine::Stop();
	return ExitCode;
}
