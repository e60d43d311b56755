/*
 * Uploads pixels to 2D textures and reads them back as colours, for whole, partial and refused
 * regions. The expected values come from TestColor, which PackPixels lays out in the byte order of
 * the format, so a swapped channel or a shifted row shows as a wrong pixel. Contents outside an
 * update are checked as well.
 */
#include "DynamicRHI.h"
#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "RHICommandList.h"
#include "RHIGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Pixel (x, y) of a test image, different in every channel and position.
	FColor TestColor(int32 X, int32 Y)
	{
		// Pixel (4, 2) gives red 10 + 64 + 2 = 76, green 182, blue 8 and alpha 251. For the small
		// images used here no channel wraps around.
		return FColor(uint8(10 + X * 16 + Y), uint8(200 - Y * 9), uint8(X * Y), uint8(255 - X));
	}

	TArray<uint8> PackPixels(EPixelFormat Format, int32 Width, int32 Height)
	{
		TArray<uint8> Bytes;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				const FColor Color = TestColor(X, Y);
				// The two formats differ only in which of red and blue comes first in memory.
				const uint8 Pixel[4] = {Format == PF_B8G8R8A8 ? Color.B : Color.R, Color.G, Format == PF_B8G8R8A8 ? Color.R : Color.B,
				                        Color.A};
				Bytes.Append(Pixel, 4);
			}
		}
		return Bytes;
	}
}

TEST(RHITexture, UploadedPixelsReadBackUnchangedInEitherByteOrder)
{
	ASSERT_TRUE(GRHIGlobals.IsRHIInitialized);
	for (const EPixelFormat Format : {PF_B8G8R8A8, PF_R8G8B8A8})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(GetPixelFormatString(Format)));
		FTextureRHIRef Texture = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("Target"), 5, 3, Format));
		ASSERT_TRUE(Texture.IsValid());
		const TArray<uint8> Bytes = PackPixels(Format, 5, 3);
		// The pitch is the length of a source row in bytes, 20 for five pixels of four bytes.
		RHIUpdateTexture2D(Texture, 0, FUpdateTextureRegion2D(0, 0, 0, 0, 5, 3), 5 * 4, Bytes.GetData());

		TArray<FColor> Read;
		FRHICommandListImmediate::Get().ReadSurfaceData(Texture, FIntRect(0, 0, 5, 3), Read, FReadSurfaceDataFlags());
		ASSERT_EQ(Read.Num(), 15);
		for (int32 Index = 0; Index < 15; ++Index)
		{
			// Pixels come back row by row: index 7 is pixel (2, 1).
			EXPECT_EQ(Read[Index], TestColor(Index % 5, Index / 5)) << "pixel " << Index;
		}
	}
}

TEST(RHITexture, PartialUpdateWritesOnlyItsRectangleFromTheSourceOffset)
{
	// The blue clear value gives the pixels outside the update a known colour to be compared with.
	FTextureRHIRef Texture = RHICreateTexture(
	    FRHITextureCreateDesc::Create2D(TEXT("Target"), 4, 4, PF_B8G8R8A8).SetClearValue(FLinearColor(0.f, 0.f, 1.f, 1.f)));
	ASSERT_TRUE(Texture.IsValid());
	const TArray<uint8> Source = PackPixels(PF_B8G8R8A8, 5, 3);
	// Two by two pixels from (1, 1) of the source land at (2, 0).
	RHIUpdateTexture2D(Texture, 0, FUpdateTextureRegion2D(2, 0, 1, 1, 2, 2), 5 * 4, Source.GetData());

	TArray<FColor> Read;
	FRHICommandListImmediate::Get().ReadSurfaceData(Texture, FIntRect(0, 0, 4, 4), Read, FReadSurfaceDataFlags());
	ASSERT_EQ(Read.Num(), 16);
	for (int32 Y = 0; Y < 4; ++Y)
	{
		for (int32 X = 0; X < 4; ++X)
		{
			const bool bInside = X >= 2 && Y < 2;
			// The update moved source (1, 1) to (2, 0), so pixel (3, 1) must hold source pixel (2,
			// 2).
			const FColor Expected = bInside ? TestColor(X - 1, Y + 1) : FColor(0, 0, 255, 255);
			EXPECT_EQ(Read[Y * 4 + X], Expected) << "pixel " << X << ", " << Y;
		}
	}
}

TEST(RHITexture, RegionsOutsideTheTextureAreRefusedAndLeaveItUntouched)
{
	FTextureRHIRef Texture = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("Small"), 2, 2, PF_B8G8R8A8));
	ASSERT_TRUE(Texture.IsValid());
	const TArray<uint8> Source = PackPixels(PF_B8G8R8A8, 3, 3);
	FOutputDeviceCapture Capture;
	// Columns 1 and 2 are asked for, but the texture ends at column 1. The source is large enough,
	// so only the destination is at fault.
	RHIUpdateTexture2D(Texture, 0, FUpdateTextureRegion2D(1, 0, 0, 0, 2, 2), 3 * 4, Source.GetData());
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("does not fit the 2x2 texture")));

	TArray<FColor> Read;
	FRHICommandListImmediate::Get().ReadSurfaceData(Texture, FIntRect(0, 0, 2, 2), Read, FReadSurfaceDataFlags());
	ASSERT_EQ(Read.Num(), 4);
	for (const FColor& Pixel : Read)
	{
		// Even the column that would have fitted stays unwritten.
		EXPECT_EQ(Pixel, FColor(0, 0, 0, 0));
	}

	// Read still holds four pixels from the call above, so a count of zero shows that a refused
	// read empties the array.
	FRHICommandListImmediate::Get().ReadSurfaceData(Texture, FIntRect(1, 1, 3, 2), Read, FReadSurfaceDataFlags());
	EXPECT_EQ(Read.Num(), 0);
}
