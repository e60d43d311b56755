#pragma once

#include "CoreMinimal.h"
#include "Math/IntRect.h"
#include "ReadSurfaceDataFlags.h"

// Something a view renders into, whose pixels can be read back.
class ENGINE_API FRenderTarget
{
public:
	virtual ~FRenderTarget() = default;

	virtual FIntPoint GetSizeXY() const = 0;

	// Game thread: copies a rectangle of the pixels into OutImageData, row by row from the top, and
	// returns once the rendering thread has copied it, so it holds everything rendered into the target
	// by commands enqueued before the call. An all-zero rectangle reads the whole target. False, with
	// OutImageData empty, when the rectangle does not lie inside the target.
	virtual bool ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
	                        FIntRect InRect = FIntRect(0, 0, 0, 0)) = 0;
};
