/*
 * Keeps the renderer's lists of primitive and light proxies in step with a world's components.
 * Each call changes the component's SceneProxy pointer at once, while the lists and the proxies
 * themselves change in render commands, which run in the order they were queued. A proxy belongs
 * to the scene from its add until its remove command deletes it.
 */
#include "Rendering/Scene.h"

#include "Components/LightComponent.h"
#include "Components/PrimitiveComponent.h"
#include "LightSceneProxy.h"
#include "PrimitiveSceneProxy.h"
#include "RenderingThread.h"

FScene::FScene(UWorld* InWorld) : World(InWorld) {}

// Owns whatever proxies are still listed. Release reaches this from a render command, after the
// adds and removes queued before it.
FScene::~FScene()
{
	for (FPrimitiveSceneProxy* Proxy : Primitives)
	{
		delete Proxy;
	}
	for (FLightSceneProxy* Proxy : Lights)
	{
		delete Proxy;
	}
}

void FScene::AddPrimitive(UPrimitiveComponent* Primitive)
{
	// Adding twice replaces the proxy: the old one's removal is queued ahead of the new one's add.
	RemovePrimitive(Primitive);
	FPrimitiveSceneProxy* Proxy = Primitive->CreateSceneProxy();
	Primitive->SceneProxy = Proxy;
	// A component may have no proxy; its SceneProxy then stays null, and later updates and
	// removals do nothing.
	if (Proxy)
	{
		ENQUEUE_RENDER_COMMAND(AddPrimitiveCommand)([this, Proxy](FRHICommandListImmediate&) { Primitives.Add(Proxy); });
	}
}

void FScene::RemovePrimitive(UPrimitiveComponent* Primitive)
{
	FPrimitiveSceneProxy* Proxy = Primitive->SceneProxy;
	if (!Proxy)
	{
		return;
	}
	// Cleared before the command is queued, so a later update or second removal cannot reach a
	// proxy that is about to be deleted.
	Primitive->SceneProxy = nullptr;
	ENQUEUE_RENDER_COMMAND(RemovePrimitiveCommand)
	(
	    [this, Proxy](FRHICommandListImmediate&)
	    {
		    Primitives.RemoveSingle(Proxy);
		    delete Proxy;
	    });
}

void FScene::UpdatePrimitiveTransform(UPrimitiveComponent* Primitive)
{
	if (FPrimitiveSceneProxy* Proxy = Primitive->SceneProxy)
	{
		// Transform and bounds are copied into the command, which therefore never reads the
		// component.
		ENQUEUE_RENDER_COMMAND(UpdatePrimitiveTransformCommand)
		([Proxy, LocalToWorld = Primitive->GetComponentTransform(), Bounds = Primitive->Bounds](FRHICommandListImmediate&)
		 { Proxy->SetTransform_RenderThread(LocalToWorld, Bounds); });
	}
}

void FScene::AddLight(ULightComponent* Light)
{
	RemoveLight(Light);
	FLightSceneProxy* Proxy = new FLightSceneProxy(Light);
	Light->SceneProxy = Proxy;
	ENQUEUE_RENDER_COMMAND(AddLightCommand)([this, Proxy](FRHICommandListImmediate&) { Lights.Add(Proxy); });
}

void FScene::RemoveLight(ULightComponent* Light)
{
	FLightSceneProxy* Proxy = Light->SceneProxy;
	if (!Proxy)
	{
		return;
	}
	Light->SceneProxy = nullptr;
	ENQUEUE_RENDER_COMMAND(RemoveLightCommand)
	(
	    [this, Proxy](FRHICommandListImmediate&)
	    {
		    Lights.RemoveSingle(Proxy);
		    delete Proxy;
	    });
}

void FScene::UpdateLightTransform(ULightComponent* Light)
{
	if (FLightSceneProxy* Proxy = Light->SceneProxy)
	{
		ENQUEUE_RENDER_COMMAND(UpdateLightTransformCommand)
		([Proxy, Position = Light->GetComponentLocation(), Direction = Light->GetForwardVector()](FRHICommandListImmediate&)
		 { Proxy->SetTransform_RenderThread(Position, Direction); });
	}
}

UWorld* FScene::GetWorld() const
{
	return World;
}

FScene* FScene::GetRenderScene()
{
	return this;
}

void FScene::Release()
{
	World = nullptr;
	// Queued behind the commands that already captured this scene; nothing may be enqueued on it
	// afterwards.
	ENQUEUE_RENDER_COMMAND(ReleaseSceneCommand)([this](FRHICommandListImmediate&) { delete this; });
}

const TArray<FPrimitiveSceneProxy*>& FScene::GetPrimitives() const
{
	return Primitives;
}

const TArray<FLightSceneProxy*>& FScene::GetLights() const
{
	return Lights;
}
