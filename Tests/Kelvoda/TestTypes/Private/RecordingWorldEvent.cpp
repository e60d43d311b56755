/*
 * Logs the name of an event reaching the actor, then passes it on.
 */
#include "RecordingWorldEvent.h"

#include "EngineTestEventLog.h"
#include "UObject/Function.h"

void ARecordingWorldEvent::ProcessEvent(UFunction* Function, void* Parms)
{
	// Recording first keeps outer events ahead of those they raise.
	FEngineTestEventLog::Record(this, TEXT("Event ") + Function->GetName());
	Super::ProcessEvent(Function, Parms);
}
