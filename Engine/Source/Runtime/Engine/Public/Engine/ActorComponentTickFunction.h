#pragma once

#include "CoreMinimal.h"
#include "Engine/TickFunction.h"

class UActorComponent;

// The tick of a component: calls TickComponent on its target while the target is registered.
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread) override;
	virtual FString DiagnosticMessage() override;
};
