#include "Components/PrimitiveComponent.h"

#include "Collision/LineBoxIntersection.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"

UPrimitiveComponent::UPrimitiveComponent()
{
	InitializeDefaults();
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UPrimitiveComponent::InitializeDefaults()
{
	CastShadow = true;
	bSelfShadowOnly = false;
	bVisibleInSceneCaptureOnly = false;
	bHiddenInSceneCapture = false;
	bAffectDistanceFieldLighting = true;
	CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	SetCollisionResponseToAllChannels(ECR_Block);
	LastRenderTime = -1000.0;
}

void UPrimitiveComponent::SetVisibleInSceneCaptureOnly(bool bValue)
{
	bVisibleInSceneCaptureOnly = bValue;
}

void UPrimitiveComponent::SetHiddenInSceneCapture(bool bValue)
{
	bHiddenInSceneCapture = bValue;
}

void UPrimitiveComponent::SetCastShadow(bool NewCastShadow)
{
	CastShadow = NewCastShadow;
}

void UPrimitiveComponent::SetAffectDistanceFieldLighting(bool NewAffectDistanceFieldLighting)
{
	bAffectDistanceFieldLighting = NewAffectDistanceFieldLighting;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return CollisionEnabled;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics ||
	       CollisionEnabled == ECollisionEnabled::QueryAndProbe;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (Channel >= 0 && Channel < ECC_MAX)
	{
		ResponseToChannels[Channel] = NewResponse;
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	for (ECollisionResponse& Response : ResponseToChannels)
	{
		Response = NewResponse;
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return Channel >= 0 && Channel < ECC_MAX ? ResponseToChannels[Channel] : ECR_Ignore;
}

FBoxSphereBounds UPrimitiveComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

void UPrimitiveComponent::UpdateBounds()
{
	Bounds = CalcBounds(GetComponentTransform());
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	UpdateBounds();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	UpdateBounds();
}

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End,
                                             const FCollisionQueryParams& Params)
{
	FLineBoxHit Hit;
	if (!FLineBoxHit::Find(Bounds.GetBox(), Start, End, Hit))
	{
		return false;
	}
	MakeLineHit(OutHit, Start, End, Hit.Time, Hit.Normal, Hit.bStartInside);
	return true;
}

void UPrimitiveComponent::MakeLineHit(FHitResult& OutHit, const FVector& Start, const FVector& End, double Time, const FVector& Normal,
                                      bool bStartPenetrating)
{
	OutHit = FHitResult(Start, End);
	OutHit.bBlockingHit = true;
	OutHit.bStartPenetrating = bStartPenetrating;
	OutHit.Time = float(Time);
	OutHit.Location = Start + (End - Start) * Time;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Distance = (OutHit.Location - Start).Size();
	OutHit.Normal = Normal;
	OutHit.ImpactNormal = Normal;
	OutHit.SetHitComponent(this);
}

bool UPrimitiveComponent::WasRecentlyRendered(float Tolerance) const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	// A slow frame must not make a drawn component look undrawn: the window is at least one frame.
	const double Threshold = FMath::Max(double(Tolerance), double(World->GetDeltaSeconds()) + UE_KINDA_SMALL_NUMBER);
	return World->TimeSince(LastRenderTime) <= Threshold;
}

double UPrimitiveComponent::GetLastRenderTime() const
{
	return LastRenderTime;
}

void UPrimitiveComponent::SetLastRenderTime(double InLastRenderTime)
{
	LastRenderTime = InLastRenderTime;
}
