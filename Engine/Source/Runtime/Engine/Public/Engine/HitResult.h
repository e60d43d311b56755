#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;

// Where a trace met something. A fresh result is "no hit": Time 1, nothing hit.
struct ENGINE_API FHitResult
{
	// Along the trace, 0 at its start and 1 at its end.
	float Time = 1.f;
	double Distance = 0.0;

	// For a line trace both are the point on the surface that was hit.
	FVector Location;
	FVector ImpactPoint;

	// The outward normal of the face that was hit.
	FVector Normal;
	FVector ImpactNormal;

	FVector TraceStart;
	FVector TraceEnd;

	bool bBlockingHit = false;

	// The trace started inside what it hit: Location is then the trace's start.
	bool bStartPenetrating = false;

	FHitResult() = default;
	FHitResult(FVector Start, FVector End);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	// Records the hit component and its owner.
	void SetHitComponent(UPrimitiveComponent* InComponent);

	bool IsValidBlockingHit() const;
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true);

private:
	TWeakObjectPtr<UPrimitiveComponent> Component;
	TWeakObjectPtr<AActor> HitActor;
};
