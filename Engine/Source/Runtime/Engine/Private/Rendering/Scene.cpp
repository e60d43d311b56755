#include "Rendering/Scene.h"

#include "Components/LightComponent.h"
#include "Components/PrimitiveComponent.h"
#include "LightSceneProxy.h"
#include "PrimitiveSceneProxy.h"
#include "Rendering/SceneRenderCommands.h"

FScene::FScene(UWorld* InWorld) : World(InWorld) {}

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
	RemovePrimitive(Primitive);
	FPrimitiveSceneProxy* Proxy = Primitive->CreateSceneProxy();
	Primitive->SceneProxy = Proxy;
	if (Proxy)
	{
		EnqueueSceneRenderCommand([this, Proxy]() { Primitives.Add(Proxy); });
	}
}

void FScene::RemovePrimitive(UPrimitiveComponent* Primitive)
{
	FPrimitiveSceneProxy* Proxy = Primitive->SceneProxy;
	if (!Proxy)
	{
		return;
	}
	Primitive->SceneProxy = nullptr;
	EnqueueSceneRenderCommand(
	    [this, Proxy]()
	    {
		    Primitives.RemoveSingle(Proxy);
		    delete Proxy;
	    });
}

void FScene::UpdatePrimitiveTransform(UPrimitiveComponent* Primitive)
{
	if (FPrimitiveSceneProxy* Proxy = Primitive->SceneProxy)
	{
		EnqueueSceneRenderCommand([Proxy, LocalToWorld = Primitive->GetComponentTransform(), Bounds = Primitive->Bounds]()
		                          { Proxy->SetTransform_RenderThread(LocalToWorld, Bounds); });
	}
}

void FScene::AddLight(ULightComponent* Light)
{
	RemoveLight(Light);
	FLightSceneProxy* Proxy = new FLightSceneProxy(Light);
	Light->SceneProxy = Proxy;
	EnqueueSceneRenderCommand([this, Proxy]() { Lights.Add(Proxy); });
}

void FScene::RemoveLight(ULightComponent* Light)
{
	FLightSceneProxy* Proxy = Light->SceneProxy;
	if (!Proxy)
	{
		return;
	}
	Light->SceneProxy = nullptr;
	EnqueueSceneRenderCommand(
	    [this, Proxy]()
	    {
		    Lights.RemoveSingle(Proxy);
		    delete Proxy;
	    });
}

void FScene::UpdateLightTransform(ULightComponent* Light)
{
	if (FLightSceneProxy* Proxy = Light->SceneProxy)
	{
		EnqueueSceneRenderCommand([Proxy, Position = Light->GetComponentLocation(), Direction = Light->GetForwardVector()]()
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
	EnqueueSceneRenderCommand([this]() { delete this; });
}

const TArray<FPrimitiveSceneProxy*>& FScene::GetPrimitives() const
{
	return Primitives;
}

const TArray<FLightSceneProxy*>& FScene::GetLights() const
{
	return Lights;
}
