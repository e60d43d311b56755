#pragma once

#include "CoreMinimal.h"
#include "SceneInterface.h"

class FLightSceneProxy;
class FPrimitiveSceneProxy;

// The render-side scene of one world.
//
// Thread contract. The game thread calls the FSceneInterface functions; each makes its proxy or
// its new values on the game thread and sends them in a render command, which adds, changes or
// frees the proxy on the rendering thread. The proxy lists below belong to the rendering thread:
// only render commands read them (the scene renderer among them), and never a game-thread object
// through them. The game thread keeps a proxy's address in its component only to name it in later
// commands; commands run in the order sent, so none names a proxy already freed. The one way back
// is each primitive's last render time (FPrimitiveLastRenderTime), an atomic the renderer writes and
// the component reads.
class ENGINE_API FScene final : public FSceneInterface
{
public:
	explicit FScene(UWorld* InWorld);
	virtual ~FScene() override;

	virtual void AddPrimitive(UPrimitiveComponent* Primitive) override;
	virtual void RemovePrimitive(UPrimitiveComponent* Primitive) override;
	virtual void UpdatePrimitiveTransform(UPrimitiveComponent* Primitive) override;
	virtual void AddLight(ULightComponent* Light) override;
	virtual void RemoveLight(ULightComponent* Light) override;
	virtual void UpdateLightTransform(ULightComponent* Light) override;
	virtual UWorld* GetWorld() const override;
	virtual FScene* GetRenderScene() override;
	virtual void Release() override;

	// Render thread, or another thread right after FlushRenderingCommands: the proxies in the order
	// they were added.
	const TArray<FPrimitiveSceneProxy*>& GetPrimitives() const;
	const TArray<FLightSceneProxy*>& GetLights() const;

private:
	// Game thread; the world outlives its scene.
	UWorld* World;

	// Render thread.
	TArray<FPrimitiveSceneProxy*> Primitives;
	TArray<FLightSceneProxy*> Lights;
};
