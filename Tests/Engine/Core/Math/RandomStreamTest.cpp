/*
 * Tests the seeded generator FRandomStream and the global one behind FMath. The sequence must be a
 * pure function of the seed, so streams are replayed and compared value by value. Range limits,
 * the spread of unit vectors and the widest integer range are then checked over many draws. With
 * fixed seeds a statistical check gives the same outcome on each run.
 */
#include "MathTestHelpers.h"

#include <vector>

namespace
{
	TEST(RandomStreamTest, SequenceIsFixedBySeed)
	{
		// The state steps as Seed * 196314165 + 907633515 modulo 2^32.
		const FRandomStream Zero(0);
		// Drawing advances the state even through a const stream, so two identical calls return
		// successive values. From seed 0 the product vanishes and only the addend remains.
		EXPECT_EQ(Zero.GetUnsignedInt(), 907633515u);
		// Unsigned arithmetic wraps at 2^32 by definition, so the expected value follows the same
		// modulus as the state.
		EXPECT_EQ(Zero.GetUnsignedInt(), 907633515u * 196314165u + 907633515u);

		FRandomStream A(1234);
		FRandomStream B(1234);
		for (int32 Index = 0; Index < 100; ++Index)
		{
			EXPECT_EQ(A.GetFraction(), B.GetFraction());
		}
		EXPECT_NE(FRandomStream(1).GetUnsignedInt(), FRandomStream(2).GetUnsignedInt());
	}

	TEST(RandomStreamTest, ResetReplaysAndInitializeRestarts)
	{
		FRandomStream Stream(77);
		std::vector<int32> First;
		for (int32 Index = 0; Index < 10; ++Index)
		{
			First.push_back(Stream.RandRange(-5, 5));
		}
		// Reset returns to the seed 77 given at construction, whereas Initialize below replaces
		// both the initial and the current seed.
		Stream.Reset();
		for (int32 Index = 0; Index < 10; ++Index)
		{
			EXPECT_EQ(Stream.RandRange(-5, 5), First[Index]);
		}
		Stream.Initialize(78);
		EXPECT_EQ(Stream.GetInitialSeed(), 78);
		EXPECT_EQ(Stream.GetCurrentSeed(), 78);
	}

	TEST(RandomStreamTest, RangesAreRespected)
	{
		const FRandomStream Stream(42);
		bool bSawMin = false;
		bool bSawMax = false;
		for (int32 Index = 0; Index < 2000; ++Index)
		{
			const float Fraction = Stream.GetFraction();
			EXPECT_GE(Fraction, 0.0f);
			// Fractions exclude their upper end, while the integer range below includes both 3 and
			// 6.
			EXPECT_LT(Fraction, 1.0f);

			const int32 Value = Stream.RandRange(3, 6);
			EXPECT_GE(Value, 3);
			EXPECT_LE(Value, 6);
			bSawMin |= (Value == 3);
			// The flags prove that both ends are reachable; missing one in 2000 draws from four
			// values would point to an off-by-one range.
			bSawMax |= (Value == 6);

			const double Real = Stream.FRandRange(-2.0, 2.0);
			EXPECT_GE(Real, -2.0);
			EXPECT_LT(Real, 2.0);
		}
		EXPECT_TRUE(bSawMin);
		EXPECT_TRUE(bSawMax);
		// A count of zero or less leaves nothing to choose from and must yield 0 without a
		// division by zero.
		EXPECT_EQ(Stream.RandHelper(0), 0);
		EXPECT_EQ(Stream.RandHelper(-3), 0);
		EXPECT_EQ(Stream.RandRange(9, 9), 9);
	}

	TEST(RandomStreamTest, UnitVectorsAreUnitAndSpread)
	{
		const FRandomStream Stream(7);
		FVector Sum = FVector::ZeroVector;
		for (int32 Index = 0; Index < 1000; ++Index)
		{
			const FVector V = Stream.GetUnitVector();
			EXPECT_NEAR(V.Size(), 1.0, 1e-12);
			Sum += V;
		}
		// Uniform directions average out: a biased generator leaves a clear mean direction.
		EXPECT_LT((Sum / 1000.0).Size(), 0.1);
	}

	TEST(RandomStreamTest, GlobalStreamIsReseedable)
	{
		// The global stream is shared by its callers, so the test seeds it first and repeats the
		// draws in the same order: integer, then float.
		FMath::RandInit(5);
		const int32 First = FMath::RandRange(0, 1000000);
		const float Second = FMath::FRand();
		FMath::RandInit(5);
		EXPECT_EQ(FMath::RandRange(0, 1000000), First);
		EXPECT_EQ(FMath::FRand(), Second);
		for (int32 Index = 0; Index < 200; ++Index)
		{
			const int32 Value = FMath::RandRange(-3, 3);
			EXPECT_GE(Value, -3);
			EXPECT_LE(Value, 3);
			EXPECT_GE(FMath::Rand(), 0);
		}
		// The full int32 range has 2^32 values: its width must not overflow into an empty range.
		bool bSawNegative = false;
		bool bSawPositive = false;
		for (int32 Index = 0; Index < 64; ++Index)
		{
			// The minimum is written as -2147483647 - 1 because 2147483648 does not fit in an
			// int32 before the minus sign applies.
			const int32 Value = FMath::RandRange(int32(-2147483647 - 1), int32(2147483647));
			bSawNegative |= (Value < 0);
			bSawPositive |= (Value > 0);
		}
		EXPECT_TRUE(bSawNegative);
		EXPECT_TRUE(bSawPositive);
	}
}
