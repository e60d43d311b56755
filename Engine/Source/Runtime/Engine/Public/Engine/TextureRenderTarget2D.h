#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget.h"
#include "PixelFormat.h"
#include "TextureRenderTarget2D.generated.h"

// The pixel formats a 2D render target can have.
UENUM(BlueprintType)
enum ETextureRenderTargetFormat : int
{
	RTF_R8,
	RTF_RG8,
	RTF_RGBA8,
	RTF_RGBA8_SRGB,
	RTF_R16f,
	RTF_RG16f,
	RTF_RGBA16f,
	RTF_R32f,
	RTF_RG32f,
	RTF_RGBA32f,
	RTF_RGB10A2,
};

// A 2D render target of SizeX x SizeY pixels. Its pixels live in its rendering resource; changing
// a setting takes effect at the next UpdateResource or UpdateResourceImmediate.
UCLASS(BlueprintType)
class ENGINE_API UTextureRenderTarget2D : public UTextureRenderTarget
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D();
	explicit UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	int32 SizeX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	int32 SizeY;

	// Linear colour the target is cleared to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	FLinearColor ClearColor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	TEnumAsByte<ETextureRenderTargetFormat> RenderTargetFormat;

	// No mipmaps are made: kept for the code that sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	bool bAutoGenerateMips;

	// No unordered-access views are made: kept for the code that sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	bool bCanCreateUAV;

	// Sets the size and builds the resource in the current format.
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);

	// Sets the size and the format nearest the pixel format and builds the resource; a pixel format
	// no render target format stores keeps the current one, with a warning. bInForceLinearGamma keeps
	// 8-bit colours linear.
	void InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma);

	// Rebuilds the resource when a setting changed since it was built; then, when asked, clears it to
	// ClearColor. Every command enqueued later sees the new resource.
	void UpdateResourceImmediate(bool bClearRenderTarget = true);

	// Whether 8-bit colours are stored sRGB-encoded.
	bool IsSRGB() const;

protected:
	virtual FTextureResource* CreateResource() override;

private:
	void InitializeDefaults();
};
