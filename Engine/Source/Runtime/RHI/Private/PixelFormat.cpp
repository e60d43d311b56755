/*
 * Maps pixel formats to their size in bytes per pixel and to their names.
 */
#include "PixelFormat.h"

uint32 GetPixelFormatBytes(EPixelFormat Format)
{
	switch (Format)
	{
		case PF_B8G8R8A8:
		case PF_R8G8B8A8:
		case PF_R32_UINT:
		case PF_R32_FLOAT:
			return 4;
		case PF_G8:
			return 1;
		case PF_FloatRGBA:
			return 8;
		case PF_A32B32G32R32F:
			return 16;
		// A format not listed has size 0, so callers must check before dividing by it. A new
		// format needs a case in both functions.
		default:
			return 0;
	}
}

const TCHAR* GetPixelFormatString(EPixelFormat Format)
{
	switch (Format)
	{
		case PF_B8G8R8A8:
			return TEXT("PF_B8G8R8A8");
		case PF_R8G8B8A8:
			return TEXT("PF_R8G8B8A8");
		case PF_G8:
			return TEXT("PF_G8");
		case PF_FloatRGBA:
			return TEXT("PF_FloatRGBA");
		case PF_A32B32G32R32F:
			return TEXT("PF_A32B32G32R32F");
		case PF_R32_UINT:
			return TEXT("PF_R32_UINT");
		case PF_R32_FLOAT:
			return TEXT("PF_R32_FLOAT");
		default:
			return TEXT("PF_Unknown");
	}
}
