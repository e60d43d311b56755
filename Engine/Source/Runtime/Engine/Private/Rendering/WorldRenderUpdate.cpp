/*
 * Runs the deferred scene captures first, then the main view if there is a renderer module.
 */
#include "Rendering/WorldRenderUpdate.h"

#include "Components/SceneCaptureComponent.h"
#include "RendererInterface.h"

void UpdateWorldRendering(UWorld* World)
{
	USceneCaptureComponent::UpdateDeferredCaptures(World);
	if (IRendererModule* Renderer = IRendererModule::Get())
	{
		Renderer->RenderMainView(World);
	}
}
