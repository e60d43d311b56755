#pragma once

#include "CoreMinimal.h"

class ULightComponent;

enum class ELightType : uint8
{
	Directional,
	Point,
	Spot,
};

// The renderer's copy of a light component, made on the game thread and from then on read and
// changed only on the render thread (through the scene's render commands). Intensity is the
// component's own number; what a unit of it means is the renderer's choice.
class ENGINE_API FLightSceneProxy
{
public:
	// Game thread.
	explicit FLightSceneProxy(const ULightComponent* Component);

	ELightType GetLightType() const { return LightType; }

	// "Owner.Component", for messages.
	const FString& GetDescription() const { return Description; }

	// World position; a directional light's is where its component sits and plays no part.
	const FVector& GetPosition() const { return Position; }

	// The unit direction the light travels: the component's forward axis.
	const FVector& GetDirection() const { return Direction; }

	// Linear colour, not scaled by the intensity.
	const FLinearColor& GetColor() const { return Color; }
	float GetIntensity() const { return Intensity; }

	// Point and spot lights reach no farther than this; 0 for a directional light.
	float GetAttenuationRadius() const { return AttenuationRadius; }

	// Spot lights: full light inside the inner cone, none outside the outer one; half-angles in degrees.
	float GetInnerConeAngle() const { return InnerConeAngle; }
	float GetOuterConeAngle() const { return OuterConeAngle; }

	bool CastsShadows() const { return bCastShadows; }

	// Render thread: the component moved.
	void SetTransform_RenderThread(const FVector& NewPosition, const FVector& NewDirection);

private:
	ELightType LightType;
	FString Description;
	FVector Position;
	FVector Direction;
	FLinearColor Color;
	float Intensity;
	float AttenuationRadius;
	float InnerConeAngle;
	float OuterConeAngle;
	bool bCastShadows;
};
