#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialRenderValues.h"

// The renderer's copy of one material. A material makes it on the game thread with its values;
// from then on only render commands change it, and only the render thread reads it, so neither
// side takes a lock. Primitive proxies share it: it lives while a material or a proxy holds it.
class ENGINE_API FMaterialRenderProxy
{
public:
	explicit FMaterialRenderProxy(const FMaterialRenderValues& InValues);

	// The grey surface drawn where a slot has no material.
	static const TSharedRef<FMaterialRenderProxy>& GetDefault();

	// Render thread (or the game thread once the render commands are flushed).
	const FMaterialRenderValues& GetValues() const;

	// Render thread: the values a material sent in a render command.
	void SetValues_RenderThread(const FMaterialRenderValues& NewValues);

private:
	FMaterialRenderValues Values;
};
