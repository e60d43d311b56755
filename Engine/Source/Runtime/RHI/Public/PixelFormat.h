#pragma once

#include "CoreTypes.h"

enum EPixelFormat : uint8
{
	PF_Unknown,
	// Blue, green, red, alpha bytes: the layout of FColor.
	PF_B8G8R8A8,
	PF_R8G8B8A8,
	PF_G8,
	PF_FloatRGBA,
	PF_A32B32G32R32F,
	PF_R32_UINT,
	PF_R32_FLOAT,
	PF_MAX
};

// Bytes of one pixel of the format; 0 for PF_Unknown.
RHI_API uint32 GetPixelFormatBytes(EPixelFormat Format);

RHI_API const TCHAR* GetPixelFormatString(EPixelFormat Format);
