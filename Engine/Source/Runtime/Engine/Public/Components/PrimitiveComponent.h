#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "PrimitiveComponent.generated.h"

struct FCollisionQueryParams;
struct FHitResult;

// A scene component with geometry that can be drawn: the base of meshes. It keeps the drawing
// flags and the last time a view drew it, which the renderer writes.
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

	// World-space bounds, kept up to date on registration and on every move.
	FBoxSphereBounds Bounds;

	// The bounds the primitive has under LocalToWorld. The base has no geometry: a point at the
	// transform's location. Shapes and meshes override it.
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
	void UpdateBounds();

	// The first point where the segment from Start to End meets the primitive; the base tests its
	// world bounds' box, a shape its own shape.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);

	// True when a view drew the component within the last Tolerance seconds of world time.
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool WasRecentlyRendered(float Tolerance = 0.2f) const;

	// The world time at which a view last drew the component; the renderer sets it.
	double GetLastRenderTime() const;
	void SetLastRenderTime(double InLastRenderTime);

protected:
	virtual void OnRegister() override;
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

	// Fills a blocking hit on this primitive at Time along the segment.
	void MakeLineHit(FHitResult& OutHit, const FVector& Start, const FVector& End, double Time, const FVector& Normal,
	                 bool bStartPenetrating);

private:
	void InitializeDefaults();

	ECollisionEnabled::Type CollisionEnabled;
	ECollisionResponse ResponseToChannels[ECC_MAX];

	// -1000 before any view drew the component, so "recently" never holds at the start.
	double LastRenderTime;
};
