#pragma once

#include "CoreMinimal.h"

class FScene;
class ULightComponent;
class UPrimitiveComponent;
class UWorld;

// A world's scene as the game thread sees it: components announce themselves, their moves and
// their removal, and the scene hands copies of them to the renderer. Game thread only.
class ENGINE_API FSceneInterface
{
public:
	virtual ~FSceneInterface() = default;

	// Adds the component's proxy (made now from its state); replaces one it already has.
	virtual void AddPrimitive(UPrimitiveComponent* Primitive) = 0;
	virtual void RemovePrimitive(UPrimitiveComponent* Primitive) = 0;
	virtual void UpdatePrimitiveTransform(UPrimitiveComponent* Primitive) = 0;

	virtual void AddLight(ULightComponent* Light) = 0;
	virtual void RemoveLight(ULightComponent* Light) = 0;
	virtual void UpdateLightTransform(ULightComponent* Light) = 0;

	virtual UWorld* GetWorld() const = 0;

	// The renderer's side of the scene.
	virtual FScene* GetRenderScene() = 0;

	// Frees the scene and every proxy still in it once the render commands already sent have run.
	virtual void Release() = 0;
};
