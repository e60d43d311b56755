#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "PrimitiveComponent.generated.h"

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

	// No collision is simulated; the setting is kept for queries of it.
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const;

	// True when a view drew the component within the last Tolerance seconds of world time.
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool WasRecentlyRendered(float Tolerance = 0.2f) const;

	// The world time at which a view last drew the component; the renderer sets it.
	double GetLastRenderTime() const;
	void SetLastRenderTime(double InLastRenderTime);

private:
	void InitializeDefaults();

	ECollisionEnabled::Type CollisionEnabled;

	// -1000 before any view drew the component, so "recently" never holds at the start.
	double LastRenderTime;
};
