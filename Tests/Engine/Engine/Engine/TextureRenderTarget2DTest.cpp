/*
 * Creates render targets, reads their pixels back on the game thread and compares sizes, formats
 * and colours. Targets come either from the rendering library, which needs an object with a world,
 * or from NewObject followed by an Init call. Nothing is drawn in these tests, so the pixels read
 * are those left by the clear to ClearColor. Settings changed on an existing target are followed
 * by UpdateResourceImmediate before the resource is read again.
 */
#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "TextureResource.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

class TextureRenderTarget2DTest : public FWorldFixture
{
protected:
	// The spawned actor supplies the world the library looks for. Its name is fixed, so a second
	// call in one test would ask for a name already taken.
	UTextureRenderTarget2D* MakeTarget(int32 Size, ETextureRenderTargetFormat Format, FLinearColor ClearColor)
	{
		return UKismetRenderingLibrary::CreateRenderTarget2D(Spawn<AActor>(TEXT("Owner")), Size, Size, Format, ClearColor);
	}

	// The default rectangle of four zeros stands for the whole target, so a 16 by 16 target gives
	// 256 pixels.
	static TArray<FColor> Read(UTextureRenderTarget2D* Target, FIntRect Rect = FIntRect(0, 0, 0, 0))
	{
		TArray<FColor> Pixels;
		Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels, FReadSurfaceDataFlags(RCM_MinMax, CubeFace_MAX), Rect);
		return Pixels;
	}
};

TEST_F(TextureRenderTarget2DTest, ANewTargetIsItsSizeAndClearedToItsClearColor)
{
	UTextureRenderTarget2D* Target = MakeTarget(16, RTF_RGBA8, FLinearColor(0.f, 0.f, 0.f, 1.f));

	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->SizeX, 16);
	EXPECT_EQ(Target->SizeY, 16);
	EXPECT_EQ(Target->GameThread_GetRenderTargetResource()->GetSizeXY(), FIntPoint(16, 16));
	const TArray<FColor> Pixels = Read(Target);
	ASSERT_EQ(Pixels.Num(), 256) << "an all-zero rectangle reads the whole target";
	for (const FColor& Pixel : Pixels)
	{
		EXPECT_EQ(Pixel, FColor(0, 0, 0, 255));
	}
}

// The clear colour is linear; 8-bit targets store it sRGB-encoded unless they are linear.
TEST_F(TextureRenderTarget2DTest, StoredColoursFollowTheFormatAndTheSRGBSetting)
{
	struct FCase
	{
		ETextureRenderTargetFormat Format;
		bool bSRGB;
		FColor Expected;
	};
	const FLinearColor Half(0.5f, 0.25f, 1.f, 1.f);
	const FColor HalfSRGB = Half.ToFColorSRGB();
	// Without sRGB encoding 0.5 becomes 0.5 * 255 = 127.5, stored as 128, and 0.25 becomes 63.75,
	// stored as 64. RTF_RGBA8_SRGB encodes even with the flag off, RTF_R8 keeps red and reads back
	// zero green and blue with full alpha, and the float target is encoded when it is read as
	// 8-bit colours.
	const FCase Cases[] = {
	    {RTF_RGBA8, true, HalfSRGB},       {RTF_RGBA8, false, FColor(128, 64, 255, 255)},
	    {RTF_RGBA8_SRGB, false, HalfSRGB}, {RTF_R8, false, FColor(128, 0, 0, 255)},
	    {RTF_RGBA16f, false, HalfSRGB},
	};
	for (const FCase& Case : Cases)
	{
		UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(World);
		// The flag, colour and format are set before InitAutoFormat because the pixels are read
		// straight after it, with no later update.
		Target->SRGB = Case.bSRGB;
		Target->ClearColor = Half;
		Target->RenderTargetFormat = Case.Format;
		Target->InitAutoFormat(4, 4);

		EXPECT_EQ(Read(Target)[0], Case.Expected) << "format " << int32(Case.Format) << ", sRGB " << Case.bSRGB;
	}
}

TEST_F(TextureRenderTarget2DTest, InitCustomFormatTakesTheFormatThatStoresThePixelFormat)
{
	struct FCase
	{
		EPixelFormat PixelFormat;
		ETextureRenderTargetFormat Expected;
	};
	const FCase Cases[] = {
	    {PF_B8G8R8A8, RTF_RGBA8},        {PF_G8, RTF_R8},        {PF_FloatRGBA, RTF_RGBA16f},
	    {PF_A32B32G32R32F, RTF_RGBA32f}, {PF_R32_UINT, RTF_RG8}, // no render target stores it: the format stays
	};
	for (const FCase& Case : Cases)
	{
		UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(World);
		// RTF_RG8 is the expected result of the unsupported case alone, so the other cases pass
		// only if the format really changes.
		Target->RenderTargetFormat = RTF_RG8;
		Target->InitCustomFormat(8, 4, Case.PixelFormat, true);

		EXPECT_EQ(Target->RenderTargetFormat, Case.Expected) << TCHAR_TO_UTF8(GetPixelFormatString(Case.PixelFormat));
		EXPECT_FALSE(Target->IsSRGB()) << "linear gamma forced";
		EXPECT_EQ(Target->GameThread_GetRenderTargetResource()->GetSizeXY(), FIntPoint(8, 4));
	}
}

TEST_F(TextureRenderTarget2DTest, ARectangleReadsItsPixelsAndOneOutsideTheTargetReadsNothing)
{
	UTextureRenderTarget2D* Target = MakeTarget(16, RTF_RGBA8, FLinearColor::White);

	EXPECT_EQ(Read(Target, FIntRect(0, 0, 8, 8)).Num(), 64);
	// From (4, 2) to (6, 5) is 2 columns by 3 rows, as the maximum corner is exclusive.
	EXPECT_EQ(Read(Target, FIntRect(4, 2, 6, 5)).Num(), 6);
	// The first rectangle ends one column past the target, the second starts at -1, and the third
	// has no width. Unlike the rectangle of four zeros, an empty one elsewhere does not mean the
	// whole target.
	for (const FIntRect& Outside : {FIntRect(8, 8, 17, 16), FIntRect(-1, 0, 4, 4), FIntRect(4, 4, 4, 8)})
	{
		// The array starts with one pixel to show that a refused read empties it instead of
		// leaving old contents.
		TArray<FColor> Pixels = {FColor::Red};
		EXPECT_FALSE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels, FReadSurfaceDataFlags(), Outside))
		    << TCHAR_TO_UTF8(*Outside.ToString());
		EXPECT_EQ(Pixels.Num(), 0) << TCHAR_TO_UTF8(*Outside.ToString());
	}
}

TEST_F(TextureRenderTarget2DTest, UpdateResourceImmediateRebuildsWithTheNewSettingsAndClears)
{
	UTextureRenderTarget2D* Target = MakeTarget(8, RTF_RGBA8, FLinearColor::White);
	const FTextureRenderTargetResource* First = Target->GameThread_GetRenderTargetResource();

	Target->UpdateResourceImmediate(true);
	EXPECT_EQ(Target->GameThread_GetRenderTargetResource(), First) << "nothing changed: the same resource, cleared";

	// Changing the fields is not enough: the resource takes the new size and colour at the update
	// below.
	Target->SizeX = 16;
	Target->SizeY = 16;
	Target->ClearColor = FLinearColor(0.f, 0.f, 0.f, 1.f);
	Target->UpdateResourceImmediate(true);

	EXPECT_EQ(Target->GameThread_GetRenderTargetResource()->GetSizeXY(), FIntPoint(16, 16));
	const TArray<FColor> Pixels = Read(Target);
	ASSERT_EQ(Pixels.Num(), 256);
	// Index 255 is the last pixel of the 16 by 16 target, well past the 64 pixels the 8 by 8 one
	// had.
	EXPECT_EQ(Pixels[255], FColor(0, 0, 0, 255));
}

TEST_F(TextureRenderTarget2DTest, CreateRenderTarget2DRefusesAnEmptySizeAndAnObjectWithoutAWorld)
{
	AActor* Owner = Spawn<AActor>(TEXT("Owner"));
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(Owner, 0, 16), nullptr);
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(Owner, 16, -1), nullptr);
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 16, 16), nullptr);
	// The transient package is a valid object but leads to no world, so it is refused just as null
	// is.
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(GetTransientPackage(), 16, 16), nullptr);

	UTextureRenderTarget2D* Target = UKismetRenderingLibrary::CreateRenderTarget2D(Owner, 16, 8, RTF_RGBA8);
	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->GetOuter(), Owner);
	EXPECT_EQ(Target->RenderTargetFormat, RTF_RGBA8);
}
