/*
 * Forwards a scheduled tick to the target component, skipping it when the target is null, no
 * longer valid or not currently registered.
 */
#include "Engine/ActorComponentTickFunction.h"

#include "Components/ActorComponent.h"

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread)
{
	if (Target && IsValid(Target) && Target->IsRegistered())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}

FString FActorComponentTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickComponent]") : FString(TEXT("[TickComponent] without target"));
}
