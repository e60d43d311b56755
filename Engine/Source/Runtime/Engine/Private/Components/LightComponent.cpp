/*
 * Puts a light into its world's scene, takes it out and keeps its settings there up to date. The
 * setters compare before writing, so the render state is marked dirty just for a real change. A
 * move goes through SendRenderTransform instead, which updates the light in place.
 */
#include "Components/LightComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "SceneInterface.h"

namespace
{
	FSceneInterface* SceneOf(const ULightComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		return World ? World->Scene : nullptr;
	}
}

ELightType ULightComponent::GetLightType() const
{
	return ELightType::Point;
}

void ULightComponent::SetIntensity(float NewIntensity)
{
	if (Intensity != NewIntensity)
	{
		Intensity = NewIntensity;
		MarkRenderStateDirty();
	}
}

void ULightComponent::SetLightColor(FLinearColor NewLightColor, bool bSRGB)
{
	// Comparing after conversion to 8-bit channels means a change too small to alter a stored byte
	// rebuilds nothing.
	const FColor NewColor = NewLightColor.ToFColor(bSRGB);
	if (NewColor != LightColor)
	{
		LightColor = NewColor;
		MarkRenderStateDirty();
	}
}

void ULightComponent::SetCastShadows(bool bNewValue)
{
	if (CastShadows != bNewValue)
	{
		CastShadows = bNewValue;
		MarkRenderStateDirty();
	}
}

void ULightComponent::SetAffectsWorld(bool bAffects)
{
	if (bAffectsWorld != bAffects)
	{
		bAffectsWorld = bAffects;
		MarkRenderStateDirty();
	}
}

FLinearColor ULightComponent::GetLightColorLinear() const
{
	return FLinearColor::FromSRGBColor(LightColor);
}

bool ULightComponent::ShouldAddToScene() const
{
	const AActor* Owner = GetOwner();
	return IsRegistered() && bAffectsWorld && IsVisible() && !(Owner && Owner->IsHidden());
}

void ULightComponent::CreateRenderState()
{
	FSceneInterface* Scene = SceneOf(*this);
	if (Scene && ShouldAddToScene())
	{
		Scene->AddLight(this);
	}
}

void ULightComponent::DestroyRenderState()
{
	// ShouldAddToScene is not asked here: a light being hidden already fails it, yet still has to
	// leave the scene.
	if (FSceneInterface* Scene = SceneOf(*this))
	{
		Scene->RemoveLight(this);
	}
	// Without a scene any more, the scene's release freed the proxy.
	SceneProxy = nullptr;
}

void ULightComponent::SendRenderTransform()
{
	FSceneInterface* Scene = SceneOf(*this);
	if (SceneProxy && Scene)
	{
		Scene->UpdateLightTransform(this);
	}
}
