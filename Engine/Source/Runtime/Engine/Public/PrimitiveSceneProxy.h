#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMeshGeometry.h"
#include "PrimitiveComponentId.h"
#include "PrimitiveLastRenderTime.h"

class FMaterialRenderProxy;
class UPrimitiveComponent;

// The renderer's copy of a primitive component: made on the game thread from the component as it
// is then, handed to the render thread by the scene, and from then on read and changed only there
// (through the scene's render commands). It holds no pointer to a game-thread object: the geometry
// and material proxies are shared read-only or render-side copies.
class ENGINE_API FPrimitiveSceneProxy
{
public:
	// Game thread.
	explicit FPrimitiveSceneProxy(const UPrimitiveComponent* Component);
	virtual ~FPrimitiveSceneProxy();

	FPrimitiveSceneProxy(const FPrimitiveSceneProxy&) = delete;
	FPrimitiveSceneProxy& operator=(const FPrimitiveSceneProxy&) = delete;

	FPrimitiveComponentId GetPrimitiveComponentId() const { return PrimitiveComponentId; }

	// "Owner.Component", for messages.
	const FString& GetDescription() const { return Description; }

	const FTransform& GetLocalToWorld() const { return LocalToWorld; }
	const FBoxSphereBounds& GetBounds() const { return Bounds; }

	// Visible and not hidden in game, its owner not hidden.
	bool IsVisible() const { return bVisible; }

	// What each kind of view may draw.
	bool IsShownInMainView() const { return bVisible && !bVisibleInSceneCaptureOnly; }
	bool IsShownInSceneCapture() const { return bVisible && !bHiddenInSceneCapture; }

	bool CastsShadow() const { return bCastShadow; }
	bool CastsSelfShadowOnly() const { return bSelfShadowOnly; }
	bool AffectsDistanceFieldLighting() const { return bAffectDistanceFieldLighting; }

	// Triangles in the primitive's own space; null when it has nothing to draw.
	const FStaticMeshGeometry* GetGeometry() const { return Geometry.Get(); }

	// The material of a slot: the default grey where the component has none.
	const FMaterialRenderProxy& GetMaterial(int32 MaterialIndex) const;
	int32 GetNumMaterials() const { return Materials.Num(); }

	// Any thread: a view drew the primitive at this world time; the component's WasRecentlyRendered reads it.
	void UpdateLastRenderTime(double WorldSeconds) const { LastRenderTime->Set(WorldSeconds); }

	// Render thread: the component moved.
	void SetTransform_RenderThread(const FTransform& NewLocalToWorld, const FBoxSphereBounds& NewBounds);

private:
	FPrimitiveComponentId PrimitiveComponentId;
	FString Description;
	FTransform LocalToWorld;
	FBoxSphereBounds Bounds;
	TSharedPtr<const FStaticMeshGeometry> Geometry;
	TArray<TSharedRef<FMaterialRenderProxy>> Materials;
	TSharedRef<FPrimitiveLastRenderTime> LastRenderTime;
	bool bVisible;
	bool bVisibleInSceneCaptureOnly;
	bool bHiddenInSceneCapture;
	bool bCastShadow;
	bool bSelfShadowOnly;
	bool bAffectDistanceFieldLighting;
};
