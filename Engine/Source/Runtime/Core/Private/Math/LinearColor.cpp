/*
 * Converts between 8-bit colours and linear float colours. Decoding reads a 256-entry table built
 * from the sRGB curve; encoding clamps each channel, applies the inverse curve and rounds to a
 * code. Alpha skips the curve in both directions and is only scaled by 255.
 */
#include "Math/LinearColor.h"

#include "Containers/UnrealString.h"

#include "Math/Color.h"
#include "Math/Vector.h"

#include <array>

namespace
{
	constexpr float OneOver255 = 1.0f / 255.0f;

	/** The sRGB decoding curve, in double precision before the table stores it as float. */
	double DecodeSRGB(double Encoded)
	{
		// The curve has a straight part near black: codes 0 to 10 fall in it, and 11 (about
		// 0.0431) is the first to use the power.
		return (Encoded <= 0.04045) ? Encoded / 12.92 : FMath::Pow((Encoded + 0.055) / 1.055, 2.4);
	}

	double EncodeSRGB(double Linear)
	{
		return (Linear <= 0.0031308) ? Linear * 12.92 : 1.055 * FMath::Pow(Linear, 1.0 / 2.4) - 0.055;
	}

	const std::array<float, 256>& GetSRGBToLinearTable()
	{
		// Built on first use, so colours made during static initialisation still decode correctly.
		static const std::array<float, 256> Table = []
		{
			// A function-local static is initialised once, even when several threads make the
			// first call together.
			std::array<float, 256> Result{};
			for (int32 Code = 0; Code < 256; ++Code)
			{
				Result[Code] = float(DecodeSRGB(double(Code) / 255.0));
			}
			return Result;
		}();
		return Table;
	}

	/** Clamps to [0, 1] (NaN becomes 0) and rounds to the nearest of the 256 codes. */
	uint8 QuantizeNearest(double Value)
	{
		const double Clamped = (Value > 0.0) ? FMath::Min(Value, 1.0) : 0.0;
		return uint8(FMath::FloorToInt32(Clamped * 255.0 + 0.5));
	}

	// Like QuantizeNearest but drops the fraction: 0.5 gives 127 here and 128 there. Only an input
	// of 1 or more is sure to reach 255.
	uint8 QuantizeDown(double Value)
	{
		const double Clamped = (Value > 0.0) ? FMath::Min(Value, 1.0) : 0.0;
		return uint8(FMath::FloorToInt32(Clamped * 255.0));
	}

	uint8 EncodeChannel(float Linear)
	{
		// Clamped before the curve so that it sees only values from 0 to 1; the comparison also
		// sends NaN to 0. Linear 0.5 encodes to about 0.7354 and becomes code 188.
		const double Clamped = (Linear > 0.0f) ? FMath::Min(double(Linear), 1.0) : 0.0;
		return QuantizeNearest(EncodeSRGB(Clamped));
	}
}

FLinearColor::FLinearColor(const FColor& Color)
    : R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(float(Color.A) * OneOver255)
{
}

FLinearColor::FLinearColor(const FVector& Vector) : R(float(Vector.X)), G(float(Vector.Y)), B(float(Vector.Z)), A(1.0f) {}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	// A plain 2.2 power computed on each call, close to the sRGB table but not equal: code 128
	// gives about 0.2195 here and 0.2159 there.
	auto Decode = [](uint8 Code) { return float(FMath::Pow(double(Code) / 255.0, 2.2)); };
	return FLinearColor(Decode(Color.R), Decode(Color.G), Decode(Color.B), float(Color.A) * OneOver255);
}

float FLinearColor::SRGBToLinear(uint8 Code)
{
	return GetSRGBToLinearTable()[Code];
}

// With bSRGB false the channels are rounded as they stand, so 0.5 gives 128 rather than 188.
FColor FLinearColor::ToFColor(bool bSRGB) const
{
	return bSRGB ? ToFColorSRGB() : QuantizeRound();
}

FColor FLinearColor::ToFColorSRGB() const
{
	return FColor(EncodeChannel(R), EncodeChannel(G), EncodeChannel(B), QuantizeNearest(A));
}

FColor FLinearColor::QuantizeRound() const
{
	return FColor(QuantizeNearest(R), QuantizeNearest(G), QuantizeNearest(B), QuantizeNearest(A));
}

FColor FLinearColor::QuantizeFloor() const
{
	return FColor(QuantizeDown(R), QuantizeDown(G), QuantizeDown(B), QuantizeDown(A));
}

FLinearColor FLinearColor::GetClamped(float InMin, float InMax) const
{
	return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
	                    FMath::Clamp(A, InMin, InMax));
}

// The comparison is strict, so a tolerance of 0 rejects even identical colours.
bool FLinearColor::Equals(const FLinearColor& ColorB, float Tolerance) const
{
	return FMath::Abs(R - ColorB.R) < Tolerance && FMath::Abs(G - ColorB.G) < Tolerance && FMath::Abs(B - ColorB.B) < Tolerance &&
	       FMath::Abs(A - ColorB.A) < Tolerance;
}

bool FLinearColor::IsAlmostBlack() const
{
	// Squaring makes the test depend on magnitude, so small negative channels pass too; alpha is
	// not considered.
	return FMath::Square(R) < UE_DELTA && FMath::Square(G) < UE_DELTA && FMath::Square(B) < UE_DELTA;
}

float& FLinearColor::Component(int32 Index)
{
	switch (Index)
	{
		case 0:
			return R;
		case 1:
			return G;
		case 2:
			return B;
		case 3:
			return A;
		default:
			UE::Math::Private::ReportIndexOutOfRange("FLinearColor", Index, 4);
	}
}

float FLinearColor::Component(int32 Index) const
{
	// The cast lets both overloads share one switch; the component is only read and returned by
	// value.
	return const_cast<FLinearColor&>(*this).Component(Index);
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}
