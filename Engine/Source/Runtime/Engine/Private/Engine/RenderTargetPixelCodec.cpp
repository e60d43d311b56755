/*
 * Converts colours between linear values and the values a render target format can hold. Encode
 * drops the channels the format lacks, then rounds to its steps; DecodeToLinear undoes only the
 * sRGB curve, since lost precision cannot return. Both ask IsStoredSRGB, so they agree on which
 * targets carry the curve.
 */
#include "Engine/RenderTargetPixelCodec.h"

namespace
{
	int32 CountChannels(ETextureRenderTargetFormat Format)
	{
		switch (Format)
		{
			case RTF_R8:
			case RTF_R16f:
			case RTF_R32f:
				return 1;
			case RTF_RG8:
			case RTF_RG16f:
			case RTF_RG32f:
				return 2;
			default:
				return 4;
		}
	}

	FLinearColor KeepChannels(FLinearColor Color, int32 Channels)
	{
		if (Channels < 4)
		{
			Color.B = 0.f;
			Color.A = 1.f;
		}
		if (Channels < 2)
		{
			Color.G = 0.f;
		}
		return Color;
	}

	// Clamps to 0..1 and rounds to the nearest step: 0.5 with 3 steps gives 1.5, rounds to 2 and
	// returns about 0.667.
	float QuantizeChannel(float Value, float Steps)
	{
		return float(FMath::RoundToInt32(FMath::Clamp(Value, 0.f, 1.f) * Steps)) / Steps;
	}

	// The flag counts only for the plain 8-bit formats. Float and 10-bit targets stay linear even
	// when it is set.
	bool IsStoredSRGB(ETextureRenderTargetFormat Format, bool bSRGB)
	{
		return Format == RTF_RGBA8_SRGB || (bSRGB && (Format == RTF_R8 || Format == RTF_RG8 || Format == RTF_RGBA8));
	}
}

namespace RenderTargetPixelCodec
{
	bool IsFixedPoint(ETextureRenderTargetFormat Format)
	{
		return Format == RTF_R8 || Format == RTF_RG8 || Format == RTF_RGBA8 || Format == RTF_RGBA8_SRGB || Format == RTF_RGB10A2;
	}

	FLinearColor Encode(const FLinearColor& Linear, ETextureRenderTargetFormat Format, bool bSRGB)
	{
		const FLinearColor Kept = KeepChannels(Linear, CountChannels(Format));
		if (Format == RTF_RGB10A2)
		{
			return FLinearColor(QuantizeChannel(Kept.R, 1023.f), QuantizeChannel(Kept.G, 1023.f), QuantizeChannel(Kept.B, 1023.f),
			                    QuantizeChannel(Kept.A, 3.f));
		}
		if (IsFixedPoint(Format))
		{
			// ToFColor applies the curve and rounds to bytes; ReinterpretAsLinear only divides by
			// 255, so the result stays encoded.
			return Kept.ToFColor(IsStoredSRGB(Format, bSRGB)).ReinterpretAsLinear();
		}
		return Kept;
	}

	FLinearColor DecodeToLinear(const FLinearColor& Stored, ETextureRenderTargetFormat Format, bool bSRGB)
	{
		if (IsStoredSRGB(Format, bSRGB))
		{
			return FLinearColor::FromSRGBColor(Stored.QuantizeRound());
		}
		return Stored;
	}

	FColor ToColor(const FLinearColor& Stored, ETextureRenderTargetFormat Format, FReadSurfaceDataFlags Flags)
	{
		// Fixed-point channels read back as stored; only float formats convert.
		if (IsFixedPoint(Format))
		{
			return Stored.QuantizeRound();
		}
		return Stored.ToFColor(Flags.GetLinearToGamma());
	}

	EPixelFormat GetDevicePixelFormat(ETextureRenderTargetFormat Format)
	{
		return IsFixedPoint(Format) ? PF_B8G8R8A8 : PF_A32B32G32R32F;
	}
}
