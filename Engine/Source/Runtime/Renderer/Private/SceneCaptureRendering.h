#pragma once

#include "CoreMinimal.h"
#include "RHICommandList.h"
#include "SceneRenderView.h"

class FScene;
class FTextureRenderTargetResource;

// Game thread: enqueues the drawing of a view into a render target. The command reads only the
// render-side scene, the view's copy and the target's resource, each of which outlives it: scenes
// and resources are released by commands enqueued later.
void EnqueueSceneCapture(FScene& Scene, FSceneRenderView View, FTextureRenderTargetResource& Target);

// Rendering thread: draws the view into the target as its composite mode says.
void RenderSceneCapture(FRHICommandListImmediate& RHICmdList, const FScene& Scene, const FSceneRenderView& View,
                        FTextureRenderTargetResource& Target);
