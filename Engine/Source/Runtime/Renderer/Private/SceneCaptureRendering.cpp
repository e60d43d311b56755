/*
 * Draws a view into a render target within one render command: the view is ray traced into an
 * array of colours, merged with the target's old pixels if the composite mode asks for it, then
 * written back.
 */
#include "SceneCaptureRendering.h"

#include "RenderingThread.h"
#include "Rendering/Scene.h"
#include "SceneViewRenderer.h"
#include "TextureResource.h"

void EnqueueSceneCapture(FScene& Scene, FSceneRenderView View, FTextureRenderTargetResource& Target)
{
	FScene* ScenePtr = &Scene;
	FTextureRenderTargetResource* TargetPtr = &Target;
	ENQUEUE_RENDER_COMMAND(CaptureSceneCommand)
	([ScenePtr, View = MoveTemp(View), TargetPtr](FRHICommandListImmediate& RHICmdList)
	 { RenderSceneCapture(RHICmdList, *ScenePtr, View, *TargetPtr); });
}

void RenderSceneCapture(FRHICommandListImmediate& RHICmdList, const FScene& Scene, const FSceneRenderView& View,
                        FTextureRenderTargetResource& Target)
{
	check(IsInRenderingThread());
	TArray<FLinearColor> Colors;
	TArray<bool> Drawn;
	FSceneViewRenderer(Scene, View).Render(Colors, Drawn);
	if (View.CompositeMode != SCCM_Overwrite)
	{
		// The old pixels must be read before the write below replaces them; overwrite mode avoids
		// this readback.
		const TArray<FLinearColor> Existing = Target.ReadLinearPixels();
		for (int32 Index = 0; Index < Colors.Num() && Index < Existing.Num(); ++Index)
		{
			if (View.CompositeMode == SCCM_Additive)
			{
				// A drawn 0.2 over an existing 0.5 gives 0.7.
				Colors[Index] += Existing[Index];
			}
			else if (!Drawn[Index])
			{
				// In the remaining composite mode the old pixel survives where the view's ray met
				// no surface.
				Colors[Index] = Existing[Index];
			}
		}
	}
	Target.WriteLinearPixels(RHICmdList, Colors);
}
