#include "Math/RandomStream.h"

#include "Math/UnrealMathUtility.h"

#include <bit>

FRandomStream::FRandomStream(int32 InSeed) : InitialSeed(InSeed), Seed(InSeed) {}

void FRandomStream::Initialize(int32 InSeed)
{
	InitialSeed = InSeed;
	Seed = InSeed;
}

void FRandomStream::Reset() const
{
	Seed = InitialSeed;
}

void FRandomStream::MutateSeed() const
{
	// Unsigned arithmetic: the state wraps modulo 2^32 without signed overflow.
	Seed = int32(uint32(Seed) * 196314165U + 907633515U);
}

float FRandomStream::GetFraction() const
{
	MutateSeed();
	// The top 23 bits become the mantissa of a float in [1, 2).
	const uint32 Bits = 0x3F800000U | (uint32(Seed) >> 9);
	return std::bit_cast<float>(Bits) - 1.0f;
}

uint32 FRandomStream::GetUnsignedInt() const
{
	MutateSeed();
	return uint32(Seed);
}

int32 FRandomStream::RandHelper(int32 A) const
{
	if (A <= 0)
	{
		return 0;
	}
	// In float a fraction just below 1 times a large A can round up to A itself.
	return FMath::Min(FMath::TruncToInt(GetFraction() * float(A)), A - 1);
}

int32 FRandomStream::RandRange(int32 Min, int32 Max) const
{
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

float FRandomStream::FRandRange(float Min, float Max) const
{
	return Min + (Max - Min) * FRand();
}

double FRandomStream::FRandRange(double Min, double Max) const
{
	return Min + (Max - Min) * double(FRand());
}

FVector FRandomStream::GetUnitVector() const
{
	// Rejection sampling inside the unit ball keeps the directions uniform; points too near the
	// centre are rejected because their direction would be dominated by rounding.
	FVector Result;
	double LengthSquared;
	do
	{
		Result.X = GetFraction() * 2.0 - 1.0;
		Result.Y = GetFraction() * 2.0 - 1.0;
		Result.Z = GetFraction() * 2.0 - 1.0;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0 || LengthSquared < UE_KINDA_SMALL_NUMBER);
	return Result * (1.0 / FMath::Sqrt(LengthSquared));
}
