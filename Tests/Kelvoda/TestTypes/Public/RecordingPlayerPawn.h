#pragma once

#include "CoreMinimal.h"
#include "KELPlayerPawn.h"
#include "RecordingPlayerPawn.generated.h"

// The player pawn as content derives one, ticking: the Blueprint events reaching it go to FEngineTestEventLog.
UCLASS()
class ARecordingPlayerPawn : public AKELPlayerPawn
{
	GENERATED_BODY()

public:
	ARecordingPlayerPawn();

	virtual void ProcessEvent(UFunction* Function, void* Parms) override;
};
