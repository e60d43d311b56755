#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/StaticMeshGeometry.h"
#include "PrimitiveComponentId.h"
#include "PrimitiveLastRenderTime.h"
#include "PrimitiveComponent.generated.h"

struct FCollisionQueryParams;
struct FHitResult;
class FPrimitiveSceneProxy;
class UMaterialInterface;

// A scene component with geometry that can be drawn: the base of meshes. While registered in a
// world with a scene it has a proxy there; a change of what the renderer draws (visibility, the
// drawing flags set through their setters, materials, mesh) rebuilds the proxy, a move updates it.
// The flags written directly take effect at the next rebuild, as at registration.
UCLASS(abstract, ClassGroup = Rendering)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool CastShadow;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool bSelfShadowOnly;

	// Drawn only by scene captures, not by the player's views.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bVisibleInSceneCaptureOnly;

	// Never drawn by scene captures.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bHiddenInSceneCapture;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool bAffectDistanceFieldLighting;

	// The renderer's copy while registered in a scene. Game thread: compare or hand on only; the
	// render thread owns what it points at.
	FPrimitiveSceneProxy* SceneProxy;

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetVisibleInSceneCaptureOnly(bool bValue);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetHiddenInSceneCapture(bool bValue);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetCastShadow(bool NewCastShadow);

	void SetAffectDistanceFieldLighting(bool NewAffectDistanceFieldLighting);

	// Nothing is simulated physically; traces test primitives whose collision answers queries and
	// whose response to the trace's channel is Block (every channel blocks by default).
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsQueryCollisionEnabled() const;
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;

	// The first point where the segment from Start to End meets the primitive; the base tests its
	// world bounds' box, a shape its own shape.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);

	// Materials by slot; a primitive without slots has none.
	virtual int32 GetNumMaterials() const;
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;

	// The triangles the renderer draws, in the component's space; null for nothing to draw.
	virtual TSharedPtr<const FStaticMeshGeometry> GetRenderGeometry() const;

	// True when a view drew the component within the last Tolerance seconds of world time.
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool WasRecentlyRendered(float Tolerance = 0.2f) const;

	// The world time at which a view last drew the component; the renderer sets it through the proxy.
	double GetLastRenderTime() const;
	void SetLastRenderTime(double InLastRenderTime);
	const TSharedRef<FPrimitiveLastRenderTime>& GetLastRenderTimeSlot() const;

	FPrimitiveComponentId GetPrimitiveComponentId() const;

	// The proxy for the scene; the base copies the flags, geometry and materials.
	virtual FPrimitiveSceneProxy* CreateSceneProxy();

protected:
	virtual void CreateRenderState() override;
	virtual void DestroyRenderState() override;
	virtual void SendRenderTransform() override;

	// Fills a blocking hit on this primitive at Time along the segment.
	void MakeLineHit(FHitResult& OutHit, const FVector& Start, const FVector& End, double Time, const FVector& Normal,
	                 bool bStartPenetrating);

private:
	void InitializeDefaults();

	ECollisionEnabled::Type CollisionEnabled;
	ECollisionResponse ResponseToChannels[ECC_MAX];
	FPrimitiveComponentId PrimitiveComponentId;
	TSharedRef<FPrimitiveLastRenderTime> LastRenderTime = MakeShared<FPrimitiveLastRenderTime>();
};
