/*
 * Holds a light's attenuation radius, 1000 by default, and marks the render state dirty when it
 * changes.
 */
#include "Components/LocalLightComponent.h"

ULocalLightComponent::ULocalLightComponent() : AttenuationRadius(1000.f) {}

void ULocalLightComponent::SetAttenuationRadius(float NewRadius)
{
	if (AttenuationRadius != NewRadius)
	{
		AttenuationRadius = NewRadius;
		MarkRenderStateDirty();
	}
}
