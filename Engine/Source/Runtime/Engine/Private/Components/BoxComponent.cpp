#include "Components/BoxComponent.h"

#include "Collision/LineBoxIntersection.h"

UBoxComponent::UBoxComponent() : BoxExtent(32.0, 32.0, 32.0) {}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), BoxExtent(32.0, 32.0, 32.0) {}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	UpdateBounds();
}

FVector UBoxComponent::GetUnscaledBoxExtent() const
{
	return BoxExtent;
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentTransform().GetScale3D();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return FBoxSphereBounds(FBox(-BoxExtent, BoxExtent)).TransformBy(LocalToWorld);
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	// In the box's own frame the box is axis-aligned; a point's fraction along the segment is the
	// same in both frames.
	const FTransform& ToWorld = GetComponentTransform();
	FLineBoxHit Hit;
	if (!FLineBoxHit::Find(FBox(-BoxExtent, BoxExtent), ToWorld.InverseTransformPosition(Start), ToWorld.InverseTransformPosition(End),
	                       Hit))
	{
		return false;
	}
	// A face's normal under a non-uniform scale is the inverse-scaled one, turned.
	const FVector WorldNormal = Hit.bStartInside ? -(End - Start).GetSafeNormal()
	                                             : ToWorld.TransformVectorNoScale(Hit.Normal / ToWorld.GetScale3D()).GetSafeNormal();
	MakeLineHit(OutHit, Start, End, Hit.Time, WorldNormal, Hit.bStartInside);
	return true;
}
