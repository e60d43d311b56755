/*
 * Adds the projection, target and compositing defaults of a 2D capture and two ways to request
 * one. CaptureSceneDeferred queues it for the world's next deferred update, while CaptureScene
 * passes it to the renderer at once.
 */
#include "Components/SceneCaptureComponent2D.h"

#include "Engine/TextureRenderTarget2D.h"
#include "RendererInterface.h"

USceneCaptureComponent2D::USceneCaptureComponent2D()
{
	InitializeDefaults();
}

USceneCaptureComponent2D::USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void USceneCaptureComponent2D::InitializeDefaults()
{
	ProjectionType = ECameraProjectionMode::Perspective;
	FOVAngle = 90.f;
	OrthoWidth = 512.f;
	TextureTarget = nullptr;
	CompositeMode = SCCM_Overwrite;
	PostProcessBlendWeight = 1.f;
	bConsiderUnrenderedOpaquePixelAsFullyTranslucent = false;
}

void USceneCaptureComponent2D::CaptureSceneDeferred()
{
	QueueDeferredCapture();
}

void USceneCaptureComponent2D::CaptureScene()
{
	IRendererModule* Renderer = IRendererModule::Get();
	if (Renderer && CanCapture())
	{
		// The array view below points at this local, so it is valid just until the function
		// returns.
		USceneCaptureComponent2D* Self = this;
		Renderer->RenderSceneCaptures(GetWorld(), TConstArrayView<USceneCaptureComponent2D*>(&Self, 1));
	}
}
