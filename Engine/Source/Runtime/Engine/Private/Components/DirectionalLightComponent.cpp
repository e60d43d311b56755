/*
 * Makes a directional light report its own type to callers that ask.
 */
#include "Components/DirectionalLightComponent.h"

ELightType UDirectionalLightComponent::GetLightType() const
{
	return ELightType::Directional;
}
