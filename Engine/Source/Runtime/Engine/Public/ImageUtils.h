#pragma once

#include "CoreMinimal.h"

// Image encoding for pictures written to disk.
class ENGINE_API FImageUtils
{
public:
	// An 8-bit RGBA PNG of the pixels, row by row from the top; false (DstData empty) when the size
	// does not match the pixels or the encoder fails.
	static bool PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, TConstArrayView<FColor> SrcData, TArray<uint8>& DstData);
};
