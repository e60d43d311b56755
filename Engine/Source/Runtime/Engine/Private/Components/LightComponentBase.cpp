/*
 * Gives lights their defaults: intensity one, white, affecting the world, casting shadows.
 */
#include "Components/LightComponentBase.h"

ULightComponentBase::ULightComponentBase() : Intensity(1.f), LightColor(255, 255, 255), bAffectsWorld(true), CastShadows(true) {}
