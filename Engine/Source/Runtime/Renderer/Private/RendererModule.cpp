/*
 * Game-thread entry points that turn captures and the player's view into render commands. Each one
 * resolves the world to its render-side scene, builds an FSceneRenderView and hands it over by
 * value, so the drawing or culling itself runs later on the rendering thread. Without a
 * render-side scene nothing is enqueued.
 */
#include "RendererModule.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "MainViewCulling.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "Rendering/Scene.h"
#include "SceneCaptureRendering.h"
#include "SceneInterface.h"
#include "TextureResource.h"

IMPLEMENT_MODULE(FRendererModule, Renderer)

namespace
{
	FScene* GetRenderScene(UWorld* World)
	{
		return World && World->Scene ? World->Scene->GetRenderScene() : nullptr;
	}
}

void FRendererModule::RenderSceneCaptures(UWorld* World, TConstArrayView<USceneCaptureComponent2D*> Captures)
{
	check(IsInGameThread());
	FScene* Scene = GetRenderScene(World);
	if (!Scene)
	{
		return;
	}
	for (USceneCaptureComponent2D* Capture : Captures)
	{
		UTextureRenderTarget2D* Target = Capture->TextureTarget;
		FTextureRenderTargetResource* Resource = Target ? Target->GameThread_GetRenderTargetResource() : nullptr;
		// A capture without a target, or whose target has no resource, is skipped and the rest
		// still run.
		if (Resource)
		{
			EnqueueSceneCapture(*Scene, FSceneRenderView::FromCapture(*Capture, Resource->GetSizeXY().X, Resource->GetSizeXY().Y),
			                    *Resource);
		}
	}
}

void FRendererModule::RenderMainView(UWorld* World)
{
	check(IsInGameThread());
	FScene* Scene = GetRenderScene(World);
	FSceneRenderView View;
	// Scene is non-null only if World is, so testing it first is what makes dereferencing World
	// valid here.
	if (Scene && FindMainView(*World, View))
	{
		EnqueueMainViewCulling(*Scene, MoveTemp(View), World->GetTimeSeconds());
	}
}

bool FRendererModule::RenderPlayerView(UWorld* World, UTextureRenderTarget2D* Target)
{
	check(IsInGameThread());
	FScene* Scene = GetRenderScene(World);
	FTextureRenderTargetResource* Resource = Target ? Target->GameThread_GetRenderTargetResource() : nullptr;
	FSceneRenderView View;
	if (!Scene || !Resource || !FindMainView(*World, View))
	{
		return false;
	}
	// The view keeps the player's camera but takes the target's size, so a 512 by 256 target gives
	// an aspect of 0.5 whatever the viewport's shape.
	View.Width = Resource->GetSizeXY().X;
	View.Height = Resource->GetSizeXY().Y;
	EnqueueSceneCapture(*Scene, MoveTemp(View), *Resource);
	return true;
}
