#include "Components/PrimitiveComponent.h"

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
