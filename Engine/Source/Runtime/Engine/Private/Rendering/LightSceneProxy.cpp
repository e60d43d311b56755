/*
 * Copies a light component's settings so that the renderer can work from its own data. Radius and
 * cone angles stay zero for light types that lack them. Later moves arrive through
 * SetTransform_RenderThread, which leaves the other fields as constructed.
 */
#include "LightSceneProxy.h"

#include "Components/LightComponent.h"
#include "Components/LocalLightComponent.h"
#include "Components/SpotLightComponent.h"
#include "Rendering/SceneProxyDescription.h"

FLightSceneProxy::FLightSceneProxy(const ULightComponent* Component)
    : LightType(Component->GetLightType()), Description(DescribeSceneProxyOwner(*Component)), Position(Component->GetComponentLocation()),
      Direction(Component->GetForwardVector()), Color(Component->GetLightColorLinear()), Intensity(Component->Intensity),
      AttenuationRadius(0.f), InnerConeAngle(0.f), OuterConeAngle(0.f), bCastShadows(Component->CastShadows)
{
	if (const ULocalLightComponent* Local = Cast<ULocalLightComponent>(Component))
	{
		AttenuationRadius = FMath::Max(Local->AttenuationRadius, 0.f);
	}
	// A separate test and not an else, because a spot light is also a local light and needs its
	// radius as well.
	if (const USpotLightComponent* Spot = Cast<USpotLightComponent>(Component))
	{
		// The renderer fades between the cones: keep the outer one below a half-space and the inner one inside it.
		OuterConeAngle = FMath::Clamp(Spot->OuterConeAngle, 0.f, 89.f);
		// The outer angle has to be settled first, as it bounds the inner one. Angles of 60 inner
		// and 40 outer become 40 and 40.
		InnerConeAngle = FMath::Clamp(Spot->InnerConeAngle, 0.f, OuterConeAngle);
	}
}

void FLightSceneProxy::SetTransform_RenderThread(const FVector& NewPosition, const FVector& NewDirection)
{
	Position = NewPosition;
	Direction = NewDirection;
}
