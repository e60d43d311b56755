#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetRenderingLibrary.generated.h"

// Script-facing render-target helpers.
UCLASS()
class ENGINE_API UKismetRenderingLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// A new render target with WorldContextObject as its outer, its resource built and cleared to
	// ClearColor; null for a size below 1 or an object without a world.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static UTextureRenderTarget2D* CreateRenderTarget2D(UObject* WorldContextObject, int32 Width = 256, int32 Height = 256,
	                                                    ETextureRenderTargetFormat Format = RTF_RGBA16f,
	                                                    FLinearColor ClearColor = FLinearColor::Black, bool bAutoGenerateMipMaps = false,
	                                                    bool bSupportUAVs = false);
};
