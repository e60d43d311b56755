/*
 * Fills, reads and resets the record of a collision hit.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FHitResult::FHitResult(FVector Start, FVector End) : TraceStart(Start), TraceEnd(End) {}

AActor* FHitResult::GetActor() const
{
	return HitActor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

void FHitResult::SetHitComponent(UPrimitiveComponent* InComponent)
{
	Component = InComponent;
	// Set together with the component, so that the two agree; a null component clears both.
	HitActor = InComponent ? InComponent->GetOwner() : nullptr;
}

bool FHitResult::IsValidBlockingHit() const
{
	// A trace that began inside the shape does not count.
	return bBlockingHit && !bStartPenetrating;
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved first, because the assignment below replaces the whole record.
	const FVector SavedStart = TraceStart;
	const FVector SavedEnd = TraceEnd;
	*this = FHitResult();
	Time = InTime;
	if (bPreserveTraceData)
	{
		TraceStart = SavedStart;
		TraceEnd = SavedEnd;
	}
}
