#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AIBlueprintHelperLibrary.generated.h"

// Script-facing helpers of the AI module.
UCLASS(meta = (ScriptName = "AIHelperLibrary"))
class AIMODULE_API UAIBlueprintHelperLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Moves the controller's pawn to Goal over the following frames along a path around the
	// obstacles of its world, through the controller's path-following component (added on first use).
	// Nothing happens without a controller, a pawn or a path; AController::StopMovement ends it.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	static void SimpleMoveToLocation(AController* Controller, const FVector& Goal);
};
