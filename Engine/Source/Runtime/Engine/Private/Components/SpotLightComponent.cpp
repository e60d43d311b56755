/*
 * Gives a light component its cone angles and its spot type. Each setter marks the render state
 * dirty only when the value differs, so setting the current angle again does nothing.
 */
#include "Components/SpotLightComponent.h"

USpotLightComponent::USpotLightComponent() : InnerConeAngle(0.f), OuterConeAngle(44.f) {}

void USpotLightComponent::SetInnerConeAngle(float NewInnerConeAngle)
{
	if (InnerConeAngle != NewInnerConeAngle)
	{
		InnerConeAngle = NewInnerConeAngle;
		MarkRenderStateDirty();
	}
}

void USpotLightComponent::SetOuterConeAngle(float NewOuterConeAngle)
{
	if (OuterConeAngle != NewOuterConeAngle)
	{
		OuterConeAngle = NewOuterConeAngle;
		MarkRenderStateDirty();
	}
}

ELightType USpotLightComponent::GetLightType() const
{
	return ELightType::Spot;
}
