#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneCaptureComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "PrimitiveComponentId.h"
#include "ShowFlags.h"

class FPrimitiveSceneProxy;

// One view of the scene as the rendering thread draws it: a copy made on the game thread of
// everything the view needs, so that drawing reads no game-thread object.
struct FSceneRenderView
{
	FVector Origin = FVector::ZeroVector;
	// Unit axes: the view looks along Forward, Right is the image's +X, Up its -Y.
	FVector Forward = FVector(1.0, 0.0, 0.0);
	FVector Right = FVector(0.0, 1.0, 0.0);
	FVector Up = FVector(0.0, 0.0, 1.0);

	ECameraProjectionMode::Type Projection = ECameraProjectionMode::Perspective;
	// Horizontal field of view in degrees (perspective) and width in world units (orthographic).
	double FOVDegrees = 90.0;
	double OrthoWidth = 512.0;
	// 0 or less: no limit.
	double MaxViewDistance = 0.0;

	int32 Width = 0;
	int32 Height = 0;

	// A scene capture draws what captures may draw, the main view what players may see.
	bool bIsSceneCapture = true;
	TSet<FPrimitiveComponentId> HiddenPrimitives;
	bool bUseShowOnlyList = false;
	TSet<FPrimitiveComponentId> ShowOnlyPrimitives;

	FEngineShowFlags ShowFlags = FEngineShowFlags(ESFIM_Game);
	ESceneCaptureSource CaptureSource = SCS_FinalColorLDR;
	ESceneCaptureCompositeMode CompositeMode = SCCM_Overwrite;

	// Game thread: the view of a capture at its target's size.
	static FSceneRenderView FromCapture(const USceneCaptureComponent2D& Capture, int32 InWidth, int32 InHeight);

	void SetRotation(const FRotator& Rotation);

	// Whether the view draws the primitive at all, wherever it lies.
	bool Draws(const FPrimitiveSceneProxy& Primitive) const;

	// The ray through the centre of a pixel: Origin + Direction * t for t > 0.
	void GetPixelRay(int32 X, int32 Y, FVector& OutOrigin, FVector& OutDirection) const;

	// Whether a sphere lies at least partly inside the view's volume and distance.
	bool IntersectsSphere(const FVector& Center, double Radius) const;
};
