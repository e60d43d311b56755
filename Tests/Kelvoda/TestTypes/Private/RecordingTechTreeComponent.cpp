/*
 * Notes the length of TechTree when ReceiveBeginPlay arrives, before the parent handles the event.
 */
#include "RecordingTechTreeComponent.h"

#include "UObject/Function.h"

void URecordingTechTreeComponent::ProcessEvent(UFunction* Function, void* Parms)
{
	if (Function->GetName() == TEXT("ReceiveBeginPlay"))
	{
		// Appending, not assigning, makes a repeated event visible as a second entry.
		TechTreeAtBeginPlayEvent.Add(TechTree.Num());
	}
	Super::ProcessEvent(Function, Parms);
}
