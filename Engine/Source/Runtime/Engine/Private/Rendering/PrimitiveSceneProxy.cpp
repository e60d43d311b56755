/*
 * Captures what the renderer needs to draw a primitive component: transform, bounds, geometry,
 * flags and materials. The constructor reads the component, which must not be null; afterwards
 * transform changes come in through SetTransform_RenderThread.
 */
#include "PrimitiveSceneProxy.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInterface.h"
#include "Materials/MaterialRenderProxy.h"
#include "Rendering/SceneProxyDescription.h"

FPrimitiveSceneProxy::FPrimitiveSceneProxy(const UPrimitiveComponent* Component)
    : PrimitiveComponentId(Component->GetPrimitiveComponentId()), Description(DescribeSceneProxyOwner(*Component)),
      LocalToWorld(Component->GetComponentTransform()), Bounds(Component->Bounds), Geometry(Component->GetRenderGeometry()),
      LastRenderTime(Component->GetLastRenderTimeSlot()), bVisibleInSceneCaptureOnly(Component->bVisibleInSceneCaptureOnly),
      bHiddenInSceneCapture(Component->bHiddenInSceneCapture), bCastShadow(Component->CastShadow),
      bSelfShadowOnly(Component->bSelfShadowOnly), bAffectDistanceFieldLighting(Component->bAffectDistanceFieldLighting)
{
	const AActor* Owner = Component->GetOwner();
	// A hidden owner hides the component whatever its own setting; without an owner only that
	// setting counts.
	bVisible = Component->IsVisible() && !(Owner && Owner->IsHidden());
	for (int32 Index = 0; Index < Component->GetNumMaterials(); ++Index)
	{
		const UMaterialInterface* Material = Component->GetMaterial(Index);
		// Empty slots get the default proxy, so indices here match the component's material slots.
		// The proxies are shared with the materials, so a later parameter change shows up without
		// rebuilding this object.
		Materials.Add(Material ? Material->GetRenderProxy() : FMaterialRenderProxy::GetDefault());
	}
}

FPrimitiveSceneProxy::~FPrimitiveSceneProxy() = default;

const FMaterialRenderProxy& FPrimitiveSceneProxy::GetMaterial(int32 MaterialIndex) const
{
	// An index out of range gives the default material, so the returned reference is always
	// usable.
	return Materials.IsValidIndex(MaterialIndex) ? *Materials[MaterialIndex] : *FMaterialRenderProxy::GetDefault();
}

void FPrimitiveSceneProxy::SetTransform_RenderThread(const FTransform& NewLocalToWorld, const FBoxSphereBounds& NewBounds)
{
	LocalToWorld = NewLocalToWorld;
	Bounds = NewBounds;
}
