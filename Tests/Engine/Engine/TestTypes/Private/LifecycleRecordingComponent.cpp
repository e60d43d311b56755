/*
 * A scene component that writes its lifecycle calls and script events to the shared event log, and
 * keeps the count and latest arguments of its ticks in fields. It can also destroy its owner
 * during BeginPlay, for tests of that case.
 */
#include "LifecycleRecordingComponent.h"

#include "EngineTestEventLog.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"

ULifecycleRecordingComponent::ULifecycleRecordingComponent()
{
	FEngineTestEventLog::ImplementBlueprintEvents(UActorComponent::StaticClass());
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and its entry would be
	// missing.
	bWantsInitializeComponent = true;
}

void ULifecycleRecordingComponent::OnComponentCreated()
{
	Super::OnComponentCreated();
	FEngineTestEventLog::Record(this, TEXT("OnComponentCreated"));
}

void ULifecycleRecordingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	FEngineTestEventLog::Record(this, TEXT("InitializeComponent"));
}

void ULifecycleRecordingComponent::BeginPlay()
{
	Super::BeginPlay();
	FEngineTestEventLog::Record(this, TEXT("BeginPlay"));
	// Comes after the record, so the BeginPlay entry precedes those of the destruction, which
	// starts while this call is still running.
	if (bDestroyOwnerInBeginPlay)
	{
		GetOwner()->Destroy();
	}
}

void ULifecycleRecordingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickCount;
	LastTickDelta = DeltaTime;
	// Read during the tick, so a test can compare the world's delta at that moment with the one
	// passed in.
	LastWorldDeltaInTick = UGameplayStatics::GetWorldDeltaSeconds(this);
	LastTickType = TickType;
	LastTickFunction = ThisTickFunction;
}

void ULifecycleRecordingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	FEngineTestEventLog::Record(this, FString::Printf(TEXT("EndPlay %d"), int32(EndPlayReason)));
}

void ULifecycleRecordingComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	FEngineTestEventLog::Record(this, TEXT("OnComponentDestroyed"));
}

void ULifecycleRecordingComponent::BeginDestroy()
{
	FEngineTestEventLog::Record(this, TEXT("BeginDestroy"));
	Super::BeginDestroy();
}

void ULifecycleRecordingComponent::ProcessEvent(UFunction* Function, void* Parms)
{
	// Recorded before the event runs, so entries made by its body come after this one.
	FEngineTestEventLog::Record(this, TEXT("Event ") + Function->GetName());
	Super::ProcessEvent(Function, Parms);
}

void ULifecycleRecordingComponent::OnRegister()
{
	Super::OnRegister();
	FEngineTestEventLog::Record(this, TEXT("OnRegister"));
}

void ULifecycleRecordingComponent::OnUnregister()
{
	Super::OnUnregister();
	FEngineTestEventLog::Record(this, TEXT("OnUnregister"));
}
