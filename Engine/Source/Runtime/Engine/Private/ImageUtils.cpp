/*
 * Encodes an array of colours as a PNG in memory. libpng hands its output piece by piece to
 * AppendToArray, which reaches the caller's array through the io pointer. DstData is empty after a
 * failure.
 */
#include "ImageUtils.h"

#include <png.h>

namespace
{
	void AppendToArray(png_structp Png, png_bytep Data, png_size_t Length)
	{
		TArray<uint8>* Destination = static_cast<TArray<uint8>*>(png_get_io_ptr(Png));
		Destination->Append(Data, int32(Length));
	}

	void FlushNothing(png_structp) {}
}

bool FImageUtils::PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, TConstArrayView<FColor> SrcData, TArray<uint8>& DstData)
{
	DstData.Reset();
	// The product is taken in 64 bits because 65536 by 65536 would wrap to 0 in 32 bits and match
	// an empty array.
	if (ImageWidth <= 0 || ImageHeight <= 0 || int64(ImageWidth) * ImageHeight != SrcData.Num())
	{
		return false;
	}
	png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
	if (!Info)
	{
		// This also covers a failed first creation, since libpng accepts a pointer to a null
		// struct here.
		png_destroy_write_struct(&Png, nullptr);
		return false;
	}
	// FColor lies in memory as B, G, R, A; the file wants R, G, B, A.
	TArray<uint8> Rows;
	Rows.Reserve(SrcData.Num() * 4);
	for (const FColor& Pixel : SrcData)
	{
		Rows.Append({Pixel.R, Pixel.G, Pixel.B, Pixel.A});
	}
	TArray<png_bytep> RowPointers;
	for (int32 Row = 0; Row < ImageHeight; ++Row)
	{
		// Rows is completely filled by now; growing it later would leave these pointers dangling.
		// In an image 3 pixels wide, row 2 starts at byte 24.
		RowPointers.Add(Rows.GetData() + Row * ImageWidth * 4);
	}
	// libpng reports its errors by jumping back here.
	if (setjmp(png_jmpbuf(Png)))
	{
		png_destroy_write_struct(&Png, &Info);
		DstData.Reset();
		return false;
	}
	png_set_write_fn(Png, &DstData, AppendToArray, FlushNothing);
	png_set_IHDR(Png, Info, png_uint_32(ImageWidth), png_uint_32(ImageHeight), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_set_rows(Png, Info, RowPointers.GetData());
	png_write_png(Png, Info, PNG_TRANSFORM_IDENTITY, nullptr);
	png_destroy_write_struct(&Png, &Info);
	return true;
}
