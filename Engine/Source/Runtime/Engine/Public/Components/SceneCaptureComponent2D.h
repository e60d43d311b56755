#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneCaptureComponent.h"
#include "Engine/Scene.h"
#include "Engine/TextureRenderTarget2D.h"
#include "SceneCaptureComponent2D.generated.h"

// How a capture's colours meet what its target already holds.
UENUM()
enum ESceneCaptureCompositeMode : int
{
	SCCM_Overwrite,
	SCCM_Additive,
	// Drawn pixels replace the target's, the others keep it.
	SCCM_Composite,
};

// A capture looking along its forward axis (right is its Y axis, up its Z axis) into a 2D target.
UCLASS(ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneCaptureComponent2D : public USceneCaptureComponent
{
	GENERATED_BODY()

public:
	USceneCaptureComponent2D();
	explicit USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projection)
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionType;

	// Horizontal field of view in degrees, for perspective.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projection)
	float FOVAngle;

	// Width of the view in world units, for orthographic.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projection)
	float OrthoWidth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TObjectPtr<UTextureRenderTarget2D> TextureTarget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TEnumAsByte<ESceneCaptureCompositeMode> CompositeMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = PostProcessVolume)
	FPostProcessSettings PostProcessSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = PostProcessVolume)
	float PostProcessBlendWeight;

	// Every pixel is opaque here, drawn or not, so this changes nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool bConsiderUnrenderedOpaquePixelAsFullyTranslucent;

	// Queues the capture for the world's next scene-capture update and returns at once.
	UFUNCTION(BlueprintCallable, Category = "Rendering|SceneCapture")
	void CaptureSceneDeferred();

	// Hands the capture to the rendering thread now, when CanCapture allows it.
	UFUNCTION(BlueprintCallable, Category = "Rendering|SceneCapture")
	void CaptureScene();

private:
	void InitializeDefaults();
};
