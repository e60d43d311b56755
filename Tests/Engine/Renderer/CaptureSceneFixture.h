#pragma once

#include "CoreMinimal.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/TextureRenderTarget2D.h"
#include "WorldFixture.h"

class UDirectionalLightComponent;

// A game world in which tests build small scenes of flat squares facing up, lit from above, and
// look at them with captures into 16 x 16 targets.
class FCaptureSceneFixture : public FWorldFixture
{
protected:
	static constexpr int32 TargetSize = 16;

	// A square from Min to Max (world X and Y) at height Z, facing up, with its own material.
	UStaticMeshComponent* SpawnSquare(const TCHAR* Name, FVector2D Min, FVector2D Max, double Z, FLinearColor BaseColor,
	                                  FLinearColor EmissiveColor = FLinearColor::Black);

	// A directional light shining straight down.
	UDirectionalLightComponent* SpawnSunOverhead(float Intensity = 1.f);

	// An orthographic capture at Height looking straight down, OrthoWidth wide, into a new 16 x 16
	// RGBA8 sRGB target cleared to ClearColor. The image's top is world +X, its right world +Y.
	USceneCaptureComponent2D* SpawnCaptureLookingDown(const TCHAR* Name, double Height, float OrthoWidth,
	                                                  FLinearColor ClearColor = FLinearColor(0.f, 0.f, 1.f, 1.f));

	// The target's pixels read back on the game thread.
	static TArray<FColor> ReadTarget(USceneCaptureComponent2D* Capture);
	static FColor PixelAt(const TArray<FColor>& Pixels, int32 Row, int32 Column);
};
