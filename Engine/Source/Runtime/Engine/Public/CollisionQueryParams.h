#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// What a trace skips and how it tests. Complex traces test a primitive's own geometry where it has
// some; simple ones its collision shape. Here both test the shape that the primitive traces against.
struct ENGINE_API FCollisionQueryParams
{
	FName TraceTag;
	bool bTraceComplex = false;
	bool bReturnPhysicalMaterial = false;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	bool IsIgnored(const UPrimitiveComponent* Component) const;

	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<const AActor*> IgnoredActors;
	TArray<const UPrimitiveComponent*> IgnoredComponents;
};
