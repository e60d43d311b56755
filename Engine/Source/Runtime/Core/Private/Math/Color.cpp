/*
 * Adds 8-bit colours with saturation, converts them to floats without any sRGB decoding, and
 * prints them.
 */
#include "Math/Color.h"

#include "Containers/UnrealString.h"

#include "Math/UnrealMathUtility.h"

namespace
{
	uint8 SaturatingAdd(uint8 A, uint8 B)
	{
		// Widening first keeps the sum from wrapping: 200 + 100 gives 255, where a uint8 would
		// hold 44.
		return uint8(FMath::Min(int32(A) + int32(B), 255));
	}
}

FColor& FColor::operator+=(const FColor& C)
{
	R = SaturatingAdd(R, C.R);
	G = SaturatingAdd(G, C.G);
	B = SaturatingAdd(B, C.B);
	A = SaturatingAdd(A, C.A);
	return *this;
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	return FLinearColor(float(R) / 255.0f, float(G) / 255.0f, float(B) / 255.0f, float(A) / 255.0f);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), int32(R), int32(G), int32(B), int32(A));
}
