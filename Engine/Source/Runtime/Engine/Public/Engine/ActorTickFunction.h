#pragma once

#include "CoreMinimal.h"
#include "Engine/TickFunction.h"

class AActor;

// The tick of an actor: calls TickActor on its target.
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread) override;
	virtual FString DiagnosticMessage() override;
};
