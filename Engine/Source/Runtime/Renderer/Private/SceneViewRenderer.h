#pragma once

#include "CoreMinimal.h"
#include "SceneRayTracer.h"

class FLightSceneProxy;
class FScene;
struct FSceneRenderView;

// Draws one view of the render-side scene on the rendering thread: one ray through each pixel's
// centre, the surface it meets lit by the scene's lights, with a shadow ray towards each. Small,
// exact and deterministic: the same scene and view give the same pixels.
class FSceneViewRenderer
{
public:
	FSceneViewRenderer(const FScene& InScene, const FSceneRenderView& InView);

	// Linear colours of the view's pixels, row by row from the top, and whether something was drawn
	// on each.
	void Render(TArray<FLinearColor>& OutColors, TArray<bool>& OutDrawn) const;

private:
	FLinearColor ShadePixel(const FSceneRayTracer::FHit* Hit) const;
	FLinearColor ShadeSurface(const FSceneRayTracer::FHit& Hit) const;
	FLinearColor GetIrradiance(const FSceneRayTracer::FHit& Hit) const;
	bool IsLightShown(const FLightSceneProxy& Light) const;

	const FScene& Scene;
	const FSceneRenderView& View;
	FSceneRayTracer Tracer;
};
