/*
 * Makes a texture with a known pattern and computes the matching red sum on the processor, so a
 * test can compare the two.
 */
#include "GradientTexture.h"

#include "DynamicRHI.h"
#include "RHICommandList.h"

FTextureRHIRef MakeGradientTexture(int32 Width, int32 Height)
{
	FTextureRHIRef Texture = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("Gradient"), Width, Height, PF_B8G8R8A8));
	if (!Texture)
	{
		return Texture;
	}
	TArray<uint8> Bytes;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// Bytes are in B, G, R, A order. The sum wraps at 256: 200 + 100 gives 44.
			const uint8 Pixel[4] = {0, 0, uint8(X + Y), 255};
			Bytes.Append(Pixel, 4);
		}
	}
	// Rows are packed without padding, so the pitch is four bytes per pixel.
	RHIUpdateTexture2D(Texture, 0, FUpdateTextureRegion2D(0, 0, 0, 0, uint32(Width), uint32(Height)), uint32(Width) * 4, Bytes.GetData());
	return Texture;
}

uint32 GradientTextureRedSum(int32 Width, int32 Height)
{
	uint32 Sum = 0;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// Cut to a byte before adding, to wrap as the pixels do.
			Sum += uint32(uint8(X + Y));
		}
	}
	return Sum;
}
