/*
 * Makes a point light report its own type to callers that ask.
 */
#include "Components/PointLightComponent.h"

ELightType UPointLightComponent::GetLightType() const
{
	return ELightType::Point;
}
