// A world frame of 10,000 ticking components against a frame of 1,000, and registering and
// unregistering that many tick functions: both must grow linearly with the number that tick.

#include "BaselineRatioReporter.h"

#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogCategoryRegistry.h"
#include "TestEngine.h"
#include "UObject/GarbageCollection.h"

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;

	// A world that has begun play, with Count actors that own one ticking component each.
	UWorld* CreateTickingWorld(int32 Count, TArray<UActorComponent*>& OutComponents)
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Game, false);
		World->BeginPlay();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			AActor* Actor = World->SpawnActor<AActor>();
			UActorComponent* Component = NewObject<UActorComponent>(Actor);
			Component->PrimaryComponentTick.bCanEverTick = true;
			Component->RegisterComponent();
			OutComponents.Add(Component);
		}
		return World;
	}

	void DestroyWorld(UWorld* World)
	{
		World->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}

	void TickFrame(benchmark::State& State)
	{
		TArray<UActorComponent*> Components;
		UWorld* World = CreateTickingWorld(int32(State.range(0)), Components);
		for (auto _ : State)
		{
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
		DestroyWorld(World);
	}

	// Every component's tick leaves the level and comes back, from the first registered on, which
	// is the worst order for a level that searches its list.
	void TickReregistration(benchmark::State& State)
	{
		TArray<UActorComponent*> Components;
		UWorld* World = CreateTickingWorld(int32(State.range(0)), Components);
		for (auto _ : State)
		{
			for (UActorComponent* Component : Components)
			{
				Component->RegisterAllComponentTickFunctions(false);
			}
			for (UActorComponent* Component : Components)
			{
				Component->RegisterAllComponentTickFunctions(true);
			}
		}
		DestroyWorld(World);
	}
}

BENCHMARK(TickFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickReregistration)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	// Each world's collection would log between the runs.
	FLogCategoryRegistry::Get().ProcessLogCommands(TEXT("global Warning"));
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(
	    argc, argv, {{"TickFrame/10000", "TickFrame/1000"}, {"TickReregistration/10000", "TickReregistration/1000"}});
	FTestEngine::Stop();
	return ExitCode;
}
