#pragma once

#include "CoreMinimal.h"
#include "RHITexture.h"

// A known picture for graphics-card tests: a Width x Height B8G8R8A8 texture whose red byte at
// (x, y) is x + y, the rest black and opaque; null without a device.
FTextureRHIRef MakeGradientTexture(int32 Width, int32 Height);

// The sum of the red bytes of that texture.
uint32 GradientTextureRedSum(int32 Width, int32 Height);
