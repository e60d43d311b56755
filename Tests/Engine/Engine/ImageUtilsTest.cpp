/*
 * Checks that the PNG written by FImageUtils::PNGCompressImageArray decodes, through libpng's own
 * reader, to the same pixels in the same order, and that a size the pixel array does not fill is
 * refused.
 */
#include "CoreMinimal.h"
#include "EnginePrinters.h"
#include "ImageUtils.h"

#include <gtest/gtest.h>
#include <png.h>

namespace
{
	// Decodes a PNG with libpng's own reader into R, G, B, A bytes.
	bool DecodeRGBA(const TArray<uint8>& File, png_image& OutImage, TArray<uint8>& OutBytes)
	{
		// libpng's simplified reader wants a zeroed structure with the version set before the
		// first call.
		OutImage = png_image();
		OutImage.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_memory(&OutImage, File.GetData(), size_t(File.Num())))
		{
			return false;
		}
		// The format must be set before PNG_IMAGE_SIZE is read, since it decides the bytes per
		// pixel: 3 x 2 pixels at 4 bytes give 24.
		OutImage.format = PNG_FORMAT_RGBA;
		OutBytes.SetNumZeroed(int32(PNG_IMAGE_SIZE(OutImage)));
		return png_image_finish_read(&OutImage, nullptr, OutBytes.GetData(), 0, nullptr) != 0;
	}
}

TEST(ImageUtilsTest, APNGHoldsThePixelsRowByRowInRGBAOrder)
{
	// The third pixel has alpha 0 but full blue, so its colour survives only if alpha is not
	// multiplied in.
	const TArray<FColor> Pixels = {FColor(255, 0, 0, 255), FColor(0, 255, 0, 128), FColor(0, 0, 255, 0),
	                               FColor(1, 2, 3, 4),     FColor(10, 20, 30, 40), FColor(200, 100, 50, 255)};
	TArray<uint8> File;
	ASSERT_TRUE(FImageUtils::PNGCompressImageArray(3, 2, Pixels, File));

	png_image Image;
	TArray<uint8> Bytes;
	ASSERT_TRUE(DecodeRGBA(File, Image, Bytes));
	EXPECT_EQ(Image.width, 3u);
	EXPECT_EQ(Image.height, 2u);
	for (int32 Index = 0; Index < Pixels.Num(); ++Index)
	{
		const FColor Decoded(Bytes[Index * 4], Bytes[Index * 4 + 1], Bytes[Index * 4 + 2], Bytes[Index * 4 + 3]);
		EXPECT_EQ(Decoded, Pixels[Index]) << "pixel " << Index;
	}
}

TEST(ImageUtilsTest, ASizeThatDoesNotMatchThePixelsIsRefused)
{
	const TArray<FColor> Pixels = {FColor::Red, FColor::Green, FColor::Blue, FColor::White};
	// Stale bytes, to show that a refused call empties the output.
	TArray<uint8> File = {1, 2, 3};
	EXPECT_FALSE(FImageUtils::PNGCompressImageArray(3, 2, Pixels, File));
	EXPECT_EQ(File.Num(), 0);
	EXPECT_FALSE(FImageUtils::PNGCompressImageArray(0, 4, Pixels, File));
	EXPECT_TRUE(FImageUtils::PNGCompressImageArray(4, 1, Pixels, File));
}
