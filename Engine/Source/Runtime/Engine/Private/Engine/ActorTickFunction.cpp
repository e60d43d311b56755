/*
 * Forwards a scheduled tick to the target actor, skipping a null or invalid one; registration is
 * not checked here.
 */
#include "Engine/ActorTickFunction.h"

#include "GameFramework/Actor.h"

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread)
{
	if (Target && IsValid(Target))
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

FString FActorTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickActor]") : FString(TEXT("[TickActor] without target"));
}
