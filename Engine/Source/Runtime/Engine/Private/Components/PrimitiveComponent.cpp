/*
 * Gives a component its presence in the scene and its answers to line traces. Render settings
 * follow one path: a changed value marks the render state dirty, and the rebuild goes through
 * DestroyRenderState and CreateRenderState, which remove and add the primitive. Collision settings
 * are plain stored values and touch no render state. A trace tests the component's bounds and
 * fills the result through MakeLineHit, and the last render time lives in a shared slot that
 * WasRecentlyRendered compares with the world's clock.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/LineBoxIntersection.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "PrimitiveSceneProxy.h"
#include "SceneInterface.h"

#include <atomic>

namespace
{
	FPrimitiveComponentId NextPrimitiveComponentId()
	{
		// Atomic, so components constructed on different threads still get different ids. The
		// increment comes before the read, so the first id is 1, and 0 is not handed out unless
		// the 32-bit counter wraps.
		static std::atomic<uint32> LastId{0};
		FPrimitiveComponentId Id;
		Id.PrimIDValue = ++LastId;
		return Id;
	}

	FSceneInterface* SceneOf(const UPrimitiveComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		return World ? World->Scene : nullptr;
	}
}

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
	SceneProxy = nullptr;
	CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	SetCollisionResponseToAllChannels(ECR_Block);
	PrimitiveComponentId = NextPrimitiveComponentId();
}

void UPrimitiveComponent::SetVisibleInSceneCaptureOnly(bool bValue)
{
	if (bVisibleInSceneCaptureOnly != bValue)
	{
		bVisibleInSceneCaptureOnly = bValue;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetHiddenInSceneCapture(bool bValue)
{
	if (bHiddenInSceneCapture != bValue)
	{
		bHiddenInSceneCapture = bValue;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetCastShadow(bool NewCastShadow)
{
	if (CastShadow != NewCastShadow)
	{
		CastShadow = NewCastShadow;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetAffectDistanceFieldLighting(bool NewAffectDistanceFieldLighting)
{
	if (bAffectDistanceFieldLighting != NewAffectDistanceFieldLighting)
	{
		bAffectDistanceFieldLighting = NewAffectDistanceFieldLighting;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	return CollisionEnabled;
}

int32 UPrimitiveComponent::GetNumMaterials() const
{
	return 0;
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 ElementIndex) const
{
	return nullptr;
}

TSharedPtr<const FStaticMeshGeometry> UPrimitiveComponent::GetRenderGeometry() const
{
	return nullptr;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics ||
	       CollisionEnabled == ECollisionEnabled::QueryAndProbe;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// The channel indexes a fixed array, so a value outside it is dropped here, and
	// GetCollisionResponseToChannel answers such a value with ECR_Ignore.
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

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End,
                                             const FCollisionQueryParams& Params)
{
	FLineBoxHit Hit;
	// The bounds are already in world space, so the segment needs no conversion. They enclose the
	// shape loosely, so a hit can be reported where the line passes the shape itself but crosses
	// its bounds.
	if (!FLineBoxHit::Find(Bounds.GetBox(), Start, End, Hit))
	{
		return false;
	}
	MakeLineHit(OutHit, Start, End, Hit.Time, Hit.Normal, Hit.bStartInside);
	return true;
}

// Time is the fraction of the segment covered, from 0 at Start to 1 at End. From (0,0,0) to
// (200,0,0), a Time of 0.25 gives Location (50,0,0) and Distance 50.
void UPrimitiveComponent::MakeLineHit(FHitResult& OutHit, const FVector& Start, const FVector& End, double Time, const FVector& Normal,
                                      bool bStartPenetrating)
{
	// Assigning a fresh result first clears whatever an earlier trace left in a reused OutHit.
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
	// With a Tolerance of 0.2 and a frame of 0.5 seconds, a component drawn 0.4 seconds ago still
	// counts.
	return World->TimeSince(GetLastRenderTime()) <= Threshold;
}

double UPrimitiveComponent::GetLastRenderTime() const
{
	return LastRenderTime->Get();
}

void UPrimitiveComponent::SetLastRenderTime(double InLastRenderTime)
{
	LastRenderTime->Set(InLastRenderTime);
}

const TSharedRef<FPrimitiveLastRenderTime>& UPrimitiveComponent::GetLastRenderTimeSlot() const
{
	// The slot is reference counted, so a holder that copies the reference can keep using the time
	// after this component is gone.
	return LastRenderTime;
}

FPrimitiveComponentId UPrimitiveComponent::GetPrimitiveComponentId() const
{
	return PrimitiveComponentId;
}

FPrimitiveSceneProxy* UPrimitiveComponent::CreateSceneProxy()
{
	return new FPrimitiveSceneProxy(this);
}

void UPrimitiveComponent::CreateRenderState()
{
	// Visibility is not tested here, unlike for lights: a hidden primitive is still handed to the
	// scene.
	if (FSceneInterface* Scene = SceneOf(*this))
	{
		Scene->AddPrimitive(this);
	}
}

void UPrimitiveComponent::DestroyRenderState()
{
	if (FSceneInterface* Scene = SceneOf(*this))
	{
		Scene->RemovePrimitive(this);
	}
	// Without a scene any more, the scene's release freed the proxy.
	SceneProxy = nullptr;
}

void UPrimitiveComponent::SendRenderTransform()
{
	FSceneInterface* Scene = SceneOf(*this);
	// Without a proxy there is nothing in the scene to move; a later CreateRenderState starts from
	// the current transform anyway.
	if (SceneProxy && Scene)
	{
		Scene->UpdatePrimitiveTransform(this);
	}
}
