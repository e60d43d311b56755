// A world frame of 10,000 ticking components against a frame of 1,000, which must grow linearly
// with the number that tick, and changes to the registration of the same number of ticks in both
// worlds, which must cost the same.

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

	const int32 FrameSizes[] = {1000, 10000};

	// Made once, before any run, and kept: each run ticks a world spawned into fresh memory, as a
	// game ticks the level it loaded, rather than one spawned into what the previous run freed.
	TMap<int32, UWorld*> FrameWorlds;

	void TickFrame(benchmark::State& State)
	{
		UWorld* World = FrameWorlds.FindRef(int32(State.range(0)));
		for (auto _ : State)
		{
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
	}

	constexpr int32 NumChanged = 1000;

	// The same number of ticks, spread over the level, are disabled, leave the level, come back and
	// are enabled again, in a level of 1,000 or of 10,000: each step costs the same in both.
	void TickRegistrationChanges(benchmark::State& State)
	{
		TArray<UActorComponent*> Components;
		UWorld* World = CreateTickingWorld(int32(State.range(0)), Components);
		TArray<UActorComponent*> Changed;
		for (int32 Index = 0; Index < NumChanged; ++Index)
		{
			Changed.Add(Components[Index * Components.Num() / NumChanged]);
		}
		for (auto _ : State)
		{
			for (UActorComponent* Component : Changed)
			{
				Component->SetComponentTickEnabled(false);
				Component->RegisterAllComponentTickFunctions(false);
			}
			for (UActorComponent* Component : Changed)
			{
				Component->RegisterAllComponentTickFunctions(true);
				Component->SetComponentTickEnabled(true);
			}
		}
		DestroyWorld(World);
	}
}

BENCHMARK(TickFrame)->Arg(FrameSizes[0])->Arg(FrameSizes[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(TickRegistrationChanges)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	// Each world's collection would log between the runs.
	FLogCategoryRegistry::Get().ProcessLogCommands(TEXT("global Warning"));
	for (const int32 Size : FrameSizes)
	{
		TArray<UActorComponent*> Components;
		FrameWorlds.Add(Size, CreateTickingWorld(Size, Components));
	}
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(
	    argc, argv, {{"TickFrame/10000", "TickFrame/1000"}, {"TickRegistrationChanges/10000", "TickRegistrationChanges/1000"}});
	for (const TPair<int32, UWorld*>& Each : FrameWorlds)
	{
		DestroyWorld(Each.Value);
	}
	FTestEngine::Stop();
	return ExitCode;
}
