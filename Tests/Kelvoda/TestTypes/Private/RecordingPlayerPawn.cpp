/*
 * Logs the name of an event reaching the pawn, then passes the event on to the parent class.
 */
#include "RecordingPlayerPawn.h"

#include "EngineTestEventLog.h"
#include "UObject/Function.h"

ARecordingPlayerPawn::ARecordingPlayerPawn()
{
	// Without this the actor's tick is not registered, so no tick event would arrive.
	PrimaryActorTick.bCanEverTick = true;
}

void ARecordingPlayerPawn::ProcessEvent(UFunction* Function, void* Parms)
{
	// Recorded before the parent runs it, so events raised inside come later in the log.
	FEngineTestEventLog::Record(this, TEXT("Event ") + Function->GetName());
	Super::ProcessEvent(Function, Parms);
}
