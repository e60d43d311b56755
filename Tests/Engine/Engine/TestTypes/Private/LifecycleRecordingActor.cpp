/*
 * An actor that leaves a trace of its life in the shared event log, for tests to check which calls
 * came and in what order. Its two components record theirs in the same log, so the entries
 * interleave. Ticks are counted in fields instead.
 */
#include "LifecycleRecordingActor.h"

#include "EngineTestEventLog.h"
#include "Kismet/GameplayStatics.h"
#include "LifecycleRecordingComponent.h"

ALifecycleRecordingActor::ALifecycleRecordingActor()
{
	// Runs for every instance, but only the first call finds events to fill in.
	FEngineTestEventLog::ImplementBlueprintEvents(AActor::StaticClass());
	PrimaryActorTick.bCanEverTick = true;
	Root = CreateDefaultSubobject<ULifecycleRecordingComponent>(TEXT("Root"));
	RootComponent = Root;
	Child = CreateDefaultSubobject<ULifecycleRecordingComponent>(TEXT("Child"));
	Child->SetupAttachment(Root);
}

void ALifecycleRecordingActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Recorded after the base call, so whatever that call logs comes before this entry.
	FEngineTestEventLog::Record(this, TEXT("PostInitializeComponents"));
}

void ALifecycleRecordingActor::BeginPlay()
{
	Super::BeginPlay();
	FEngineTestEventLog::Record(this, TEXT("BeginPlay"));
}

void ALifecycleRecordingActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	LastTickDelta = DeltaSeconds;
	LastWorldDeltaInTick = UGameplayStatics::GetWorldDeltaSeconds(this);
}

void ALifecycleRecordingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// The reason is logged as its number: value 0 gives "EndPlay 0".
	FEngineTestEventLog::Record(this, FString::Printf(TEXT("EndPlay %d"), int32(EndPlayReason)));
}

void ALifecycleRecordingActor::Destroyed()
{
	Super::Destroyed();
	FEngineTestEventLog::Record(this, TEXT("Destroyed"));
}

void ALifecycleRecordingActor::BeginDestroy()
{
	// Recorded first, since the entry needs the object's name and the base call starts tearing the
	// object down.
	FEngineTestEventLog::Record(this, TEXT("BeginDestroy"));
	Super::BeginDestroy();
}

void ALifecycleRecordingActor::ProcessEvent(UFunction* Function, void* Parms)
{
	FEngineTestEventLog::Record(this, TEXT("Event ") + Function->GetName());
	if (Function->GetName() == TEXT("ReceiveTick"))
	{
		// The generated event lays its one parameter out first in the block.
		LastReceiveTickDelta = *static_cast<const float*>(Parms);
	}
	Super::ProcessEvent(Function, Parms);
}
