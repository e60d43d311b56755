#pragma once

#include "CoreMinimal.h"
#include "KELTechTreeComponent.h"
#include "RecordingTechTreeComponent.generated.h"

// A tech tree as a Blueprint subclass sees it: the length of TechTree when its Begin Play event runs.
UCLASS()
class URecordingTechTreeComponent : public UKELTechTreeComponent
{
	GENERATED_BODY()

public:
	TArray<int32> TechTreeAtBeginPlayEvent;

	virtual void ProcessEvent(UFunction* Function, void* Parms) override;
};
