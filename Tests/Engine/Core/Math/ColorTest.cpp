/*
 * Checks the byte colour and the floating-point colour, and the conversions between them. Bytes
 * become linear values through the sRGB curve or by plain division by 255, and return with
 * rounding and clamping. Alpha never goes through the curve.
 */
#include "MathTestHelpers.h"

#include <cmath>
#include <cstring>

namespace
{
	TEST(ColorTest, ChannelsLieInMemoryAsBlueGreenRedAlpha)
	{
		const FColor Color(0x11, 0x22, 0x33, 0x44);
		uint8 Bytes[4];
		static_assert(sizeof(FColor) == 4);
		std::memcpy(Bytes, &Color, sizeof(Bytes));
		EXPECT_EQ(Bytes[0], 0x33); // B
		EXPECT_EQ(Bytes[1], 0x22); // G
		EXPECT_EQ(Bytes[2], 0x11); // R
		EXPECT_EQ(Bytes[3], 0x44); // A
		uint32 Word;
		std::memcpy(&Word, &Color, sizeof(Word));
		// Copying the bytes gives the packed value only on a little-endian machine, where the blue
		// byte is lowest.
		EXPECT_EQ(Word, Color.DWColor());
		EXPECT_EQ(Color.DWColor(), 0x44112233u);
		EXPECT_EQ(FColor(0x44112233u), Color);
	}

	TEST(ColorTest, AlphaDefaultsToOpaqueAndConstantsMatch)
	{
		EXPECT_EQ(FColor(1, 2, 3).A, 255);
		EXPECT_EQ(FColor::Red, FColor(255, 0, 0, 255));
		EXPECT_EQ(FColor::Blue.DWColor(), 0xFF0000FFu);
		EXPECT_EQ(FColor::Transparent.DWColor(), 0u);
		EXPECT_NE(FColor::Black, FColor::Transparent);
		FColor Sum(200, 10, 0, 255);
		Sum += FColor(100, 10, 0, 0);
		// Addition saturates per channel: 200 + 100 stops at 255 instead of wrapping to 44.
		EXPECT_EQ(Sum, FColor(255, 20, 0, 255));
	}

	TEST(ColorTest, SRGBRoundTripForEveryCode)
	{
		for (int32 Code = 0; Code < 256; ++Code)
		{
			const uint8 Byte = uint8(Code);
			const FColor Original(Byte, Byte, Byte, Byte);
			const FLinearColor Linear = FLinearColor::FromSRGBColor(Original);
			// Every code must survive exactly, so decoding has to keep enough precision for the
			// rounding on the way back.
			EXPECT_EQ(Linear.ToFColorSRGB(), Original) << "code " << Code;
			EXPECT_EQ(Linear.ToFColor(true), Original) << "code " << Code;
		}
	}

	TEST(ColorTest, DecodingFollowsTheSRGBCurve)
	{
		// Codes 10 and 11 sit on either side of the curve's switch at 0.04045, being about 0.0392
		// and 0.0431.
		const double Codes[] = {0.0, 1.0, 10.0, 11.0, 64.0, 128.0, 200.0, 255.0};
		for (double Code : Codes)
		{
			const double C = Code / 255.0;
			const double Expected = (C <= 0.04045) ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
			EXPECT_EQ(FLinearColor::SRGBToLinear(uint8(Code)), float(Expected)) << "code " << Code;
		}
		// Alpha is not sRGB-encoded.
		EXPECT_FLOAT_EQ(FLinearColor(FColor(0, 0, 0, 51)).A, 0.2f);
	}

	TEST(ColorTest, EncodingRoundsToNearestAndClamps)
	{
		struct FCase
		{
			float Linear;
			uint8 Code;
		};
		// Values outside 0 to 1 are clamped, and NaN must give 0 rather than an undefined
		// conversion to an integer.
		const FCase Cases[] = {
		    {0.0f, 0},   {0.5f, 188}, // 255 * 0.7354 = 187.52
		    {0.2f, 124},              // 255 * 0.4845 = 123.55
		    {0.001f, 3},              // linear segment: 255 * 0.01292 = 3.29
		    {1.0f, 255}, {2.0f, 255}, {-1.0f, 0}, {std::nanf(""), 0},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(FLinearColor(Case.Linear, 0.0f, 0.0f, 1.0f).ToFColorSRGB().R, Case.Code) << "linear " << Case.Linear;
		}
	}

	TEST(ColorTest, LinearQuantisation)
	{
		EXPECT_EQ(FLinearColor(0.5f, 1.0f, 0.0f, 0.25f).ToFColor(false), FColor(128, 255, 0, 64));
		// 0.5 * 255 = 127.5 becomes 127 here but 128 with ToFColor, which rounds to nearest.
		EXPECT_EQ(FLinearColor(0.5f, 1.5f, -0.5f, 1.0f).QuantizeFloor(), FColor(127, 255, 0, 255));
		EXPECT_EQ(FColor(51, 102, 255, 0).ReinterpretAsLinear(), FLinearColor(0.2f, 0.4f, 1.0f, 0.0f));
	}

	// The weights 0.3, 0.59 and 0.11 add up to 1, so white keeps a luminance of 1.
	TEST(ColorTest, LuminanceWeights)
	{
		EXPECT_FLOAT_EQ(FLinearColor::White.GetLuminance(), 1.0f);
		EXPECT_FLOAT_EQ(FLinearColor(1.0f, 0.0f, 0.0f).GetLuminance(), 0.3f);
		EXPECT_FLOAT_EQ(FLinearColor(0.0f, 1.0f, 0.0f).GetLuminance(), 0.59f);
		EXPECT_FLOAT_EQ(FLinearColor(0.0f, 0.0f, 1.0f).GetLuminance(), 0.11f);
	}
}
