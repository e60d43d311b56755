/*
 * Writes the Initialize and Deinitialize calls of test subsystems to the shared event log, filed
 * under the outer object and naming the subsystem's class. RecordOn builds every entry, so the
 * subsystems differ only in what they do before recording.
 */
#include "RecordingSubsystems.h"

#include "EngineTestEventLog.h"

namespace
{
	void RecordOn(const UObject* Subsystem, const TCHAR* Event)
	{
		FEngineTestEventLog::Record(Subsystem->GetOuter(), Subsystem->GetClass()->GetName() + TEXT(" ") + Event);
	}
}

void URecordingGameSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	RecordOn(this, TEXT("Initialize"));
}

void URecordingGameSubsystem::Deinitialize()
{
	RecordOn(this, TEXT("Deinitialize"));
}

void UDependentGameSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	// Recording must come after this call: the dependency logs its own Initialize inside it, so
	// its entry lands ahead of this one.
	Dependency = Collection.InitializeDependency<UDependencyGameSubsystem>();
	RecordOn(this, TEXT("Initialize"));
}

void UDependentGameSubsystem::Deinitialize()
{
	RecordOn(this, TEXT("Deinitialize"));
}

void UDependencyGameSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	RecordOn(this, TEXT("Initialize"));
}

void UDependencyGameSubsystem::Deinitialize()
{
	RecordOn(this, TEXT("Deinitialize"));
}

bool UDecliningGameSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
	return false;
}

void URecordingPlayerSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	RecordOn(this, TEXT("Initialize"));
}

void URecordingPlayerSubsystem::Deinitialize()
{
	RecordOn(this, TEXT("Deinitialize"));
}
