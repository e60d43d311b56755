#pragma once

#include "CoreMinimal.h"
#include "KELWorldEvent.h"
#include "RecordingWorldEvent.generated.h"

// A world event as content derives one: the Blueprint events reaching it go to FEngineTestEventLog.
UCLASS()
class ARecordingWorldEvent : public AKELWorldEvent
{
	GENERATED_BODY()

public:
	virtual void ProcessEvent(UFunction* Function, void* Parms) override;
};
