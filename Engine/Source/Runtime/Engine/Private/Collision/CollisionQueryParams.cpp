/*
 * Collects what a collision query must skip and tests components against it. Ignoring an actor
 * covers the components it owns, because IsIgnored also looks up the owner.
 */
#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	// A stored null would match the null owner of a component that has no actor.
	if (InIgnoreActor)
	{
		IgnoredActors.Add(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoredComponents.Add(InIgnoreComponent);
	}
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	// Component must not be null.
	return IgnoredComponents.Contains(Component) || IgnoredActors.Contains(Component->GetOwner());
}
