/*
 * Creates a render target and its resource in one call.
 */
#include "Kismet/KismetRenderingLibrary.h"

#include "Engine/World.h"

UTextureRenderTarget2D* UKismetRenderingLibrary::CreateRenderTarget2D(UObject* WorldContextObject, int32 Width, int32 Height,
                                                                      ETextureRenderTargetFormat Format, FLinearColor ClearColor,
                                                                      bool bAutoGenerateMipMaps, bool bSupportUAVs)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	// Sizes below 1 are refused, which also keeps the unsigned conversions below from wrapping.
	if (Width < 1 || Height < 1 || !World)
	{
		return nullptr;
	}
	// Being the outer does not make the context object keep the target alive; the caller must hold
	// a reference against garbage collection.
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(WorldContextObject);
	// Settings go in before the resource is created, so that it is built with them.
	Target->RenderTargetFormat = Format;
	Target->ClearColor = ClearColor;
	Target->bAutoGenerateMips = bAutoGenerateMipMaps;
	Target->bCanCreateUAV = bSupportUAVs;
	Target->InitAutoFormat(uint32(Width), uint32(Height));
	Target->UpdateResourceImmediate(true);
	return Target;
}
