/*
 * Checks the scalar helpers of FMath against literal results worked out by hand: rounding,
 * remainders, angle wrapping, type promotion, classification and interpolation. The cases cluster
 * at edges such as negative halves, zero divisors, arcs across 180 degrees and time steps that
 * overshoot. Return types are checked at compile time with static_assert, so a changed overload
 * set stops the build instead of failing a run. The tests share no state and can run in any order.
 */
#include "MathTestHelpers.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace
{
	TEST(MathUtilityTest, RoundingTable)
	{
		struct FCase
		{
			double Value;
			int64 Floor;
			int64 Ceil;
			int64 Round;
			int64 Trunc;
		};
		// Negative inputs separate the modes: -7.2 floors to -8 but truncates to -7.
		// 0.49999999999999994 is the largest double below 0.5, so its floor must stay 0 and its
		// ceiling must be 1.
		const FCase Cases[] = {
		    {2.5, 2, 3, 3, 2}, {-2.5, -3, -2, -2, -2}, {-0.5, -1, 0, 0, 0}, {0.49999999999999994, 0, 1, 0, 0},
		    {7.0, 7, 7, 7, 7}, {-7.2, -8, -7, -7, -7},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
			EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
			EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
			// Narrowing turns 0.49999999999999994 into 0.5f, whose floor is still 0, so the same
			// expected column serves the float overload.
			EXPECT_EQ(FMath::FloorToInt(float(Case.Value)), int32(Case.Floor)) << Case.Value;
		}
		// Halves round towards positive infinity, not away from zero: 2.5 gives 3 while -2.5 gives
		// -2.
		EXPECT_EQ(FMath::RoundToInt(2.5), 3);
		EXPECT_EQ(FMath::RoundToInt(-2.5), -2);
		EXPECT_EQ(FMath::RoundToInt(-0.5f), 0);
		// The result width follows the argument: float yields int32 and double yields int64.
		static_assert(std::is_same_v<decltype(FMath::FloorToInt(1.0f)), int32>);
		static_assert(std::is_same_v<decltype(FMath::FloorToInt(1.0)), int64>);
	}

	TEST(MathUtilityTest, FracAndFractional)
	{
		EXPECT_DOUBLE_EQ(FMath::Frac(2.25), 0.25);
		// Frac measures up from the floor, -2.25 - (-3) = 0.75, so it is not negative here;
		// Fractional measures from the truncated value, -2.25 - (-2) = -0.25.
		EXPECT_DOUBLE_EQ(FMath::Frac(-2.25), 0.75);
		EXPECT_DOUBLE_EQ(FMath::Fractional(-2.25), -0.25);
	}

	TEST(MathUtilityTest, FmodKeepsTheSignAndRefusesZero)
	{
		EXPECT_DOUBLE_EQ(FMath::Fmod(370.0, 360.0), 10.0);
		// The quotient is truncated towards zero, so the remainder takes the sign of the dividend:
		// -370 + 360 = -10.
		EXPECT_DOUBLE_EQ(FMath::Fmod(-370.0, 360.0), -10.0);
		EXPECT_FLOAT_EQ(FMath::Fmod(5.5f, 2.0f), 1.5f);
		// A zero divisor must give 0 where std::fmod would give NaN, and a divisor as small as
		// 1e-9 is treated the same way.
		EXPECT_EQ(FMath::Fmod(5.0, 0.0), 0.0);
		EXPECT_EQ(FMath::Fmod(5.0, 1e-9), 0.0);
	}

	TEST(MathUtilityTest, AnglesUnwindAndClamp)
	{
		EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(190.0), -170.0);
		// -540 + 360 = -180, and this end of the range is kept as it is. FRotator::NormalizeAxis
		// differs, turning -180 into 180.
		EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(-540.0), -180.0);
		EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(3600.0 + 45.0), 45.0);
		// Two whole turns come off: 3 pi + 0.5 - 4 pi = -pi + 0.5.
		EXPECT_NEAR(FMath::UnwindRadians(3.0 * UE_DOUBLE_PI + 0.5), -UE_DOUBLE_PI + 0.5, 1e-12);

		// An arc from -45 through 0 to 45; angles outside snap to the nearer end.
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(30.0, -45.0, 45.0), 30.0);
		// 90 lies 45 degrees past the upper end but 135 from the lower one, so it snaps to 45.
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(90.0, -45.0, 45.0), 45.0);
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(-100.0, -45.0, 45.0), -45.0);
		// 350 is the same angle as -10, which is inside the arc, so the result is the unwound
		// angle and not a clamped end.
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(350.0, -45.0, 45.0), -10.0);
		// An arc across 180: from 170 to -170 the short way.
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(180.0, 170.0, -170.0), 180.0);
		// From 10 the end at 170 is 160 degrees away and the end at -170 is 180 away, so 170 wins;
		// -10 mirrors this.
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(10.0, 170.0, -170.0), 170.0);
		EXPECT_DOUBLE_EQ(FMath::ClampAngle(-10.0, 170.0, -170.0), -170.0);
	}

	TEST(MathUtilityTest, DegreesAndRadians)
	{
		EXPECT_DOUBLE_EQ(FMath::DegreesToRadians(180.0), UE_DOUBLE_PI);
		EXPECT_DOUBLE_EQ(FMath::RadiansToDegrees(UE_DOUBLE_HALF_PI), 90.0);
		EXPECT_FLOAT_EQ(FMath::DegreesToRadians(90.0f), UE_HALF_PI);
		static_assert(std::is_same_v<decltype(FMath::RadiansToDegrees(1.0f)), float>);
	}

	TEST(MathUtilityTest, MixedArgumentTypesResolveToTheWiderType)
	{
		const double D = 0.25;
		const float F = 0.5f;
		static_assert(std::is_same_v<decltype(FMath::Max(D, F)), double>);
		// An integer mixed with a float promotes to float, so the 2.5f is not truncated; only
		// all-integer calls stay int.
		static_assert(std::is_same_v<decltype(FMath::Min(3, 2.5f)), float>);
		static_assert(std::is_same_v<decltype(FMath::Clamp(2, 0, 5)), int>);
		static_assert(std::is_same_v<decltype(FMath::Atan2(1.0, 1.0f)), double>);
		EXPECT_EQ(FMath::Max(D, F), 0.5);
		EXPECT_EQ(FMath::Clamp(7.5, 0, 5), 5.0);
		EXPECT_TRUE(FMath::IsNearlyEqual(D, 0.25f));
		// The tolerance is 1e-4: a difference of 5e-5 passes and one of 2e-4 does not.
		EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.00005, UE_KINDA_SMALL_NUMBER));
		EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.0002, UE_KINDA_SMALL_NUMBER));
		EXPECT_DOUBLE_EQ(FMath::Pow(2.0, 10), 1024.0);
		EXPECT_DOUBLE_EQ(FMath::Sqrt(16), 4.0);
	}

	TEST(MathUtilityTest, ClassificationAndTolerance)
	{
		EXPECT_TRUE(FMath::IsNaN(std::nan("")));
		EXPECT_FALSE(FMath::IsFinite(std::numeric_limits<double>::infinity()));
		// These two lines bracket the default tolerance between 1e-9 and 1e-7.
		EXPECT_TRUE(FMath::IsNearlyZero(1e-9));
		EXPECT_FALSE(FMath::IsNearlyZero(1e-7));
		EXPECT_EQ(FMath::Sign(-3.0), -1.0);
		EXPECT_EQ(FMath::Sign(0), 0);
		EXPECT_EQ(FMath::Max3(1, 7, 3), 7);
		EXPECT_EQ(FMath::Min3(4.0, -2.0, 3.0), -2.0);
		// Rounding can push a sine slightly above 1, where std::asin returns NaN; the input must
		// be clamped so that the result is a quarter turn.
		EXPECT_NEAR(FMath::Asin(1.0000000001), UE_DOUBLE_HALF_PI, 1e-12);
	}

	TEST(MathUtilityTest, Interpolation)
	{
		EXPECT_DOUBLE_EQ(FMath::Lerp(10.0, 20.0, 0.25), 12.5);
		EXPECT_TRUE(VectorsNear(FVector(1.0, 2.0, 3.0), FMath::Lerp(FVector(0.0), FVector(2.0, 4.0, 6.0), 0.5), 0.0));
		// The step is the remaining distance times DeltaTime * Speed: 10 * (0.1 * 5) = 5. With a
		// time step of 1 the factor would be 5, so it is capped at 1 and lands on the target.
		EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.1, 5.0), 5.0);
		EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 1.0, 5.0), 10.0);
		// A speed of 0 means jump to the target, not stand still.
		EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.1, 0.0), 10.0);
		// Here the step is a fixed 0.5 * 4 = 2 whatever the distance. Starting from 9 only 1
		// remains, so the step is cut short at 10.
		EXPECT_DOUBLE_EQ(FMath::FInterpConstantTo(0.0, 10.0, 0.5, 4.0), 2.0);
		EXPECT_DOUBLE_EQ(FMath::FInterpConstantTo(9.0, 10.0, 0.5, 4.0), 10.0);
		// 2.5 is a quarter of the input range, giving 100 + 0.25 * 100 = 125. An input of 20 is
		// twice the range, which gives 300 unless clamped to 200.
		EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0.0, 10.0), FVector2D(100.0, 200.0), 2.5), 125.0);
		EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0.0, 10.0), FVector2D(100.0, 200.0), 20.0), 200.0);
		EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueUnclamped(FVector2D(0.0, 10.0), FVector2D(100.0, 200.0), 20.0), 300.0);
		EXPECT_DOUBLE_EQ(FMath::GridSnap(7.4, 5.0), 5.0);
		EXPECT_DOUBLE_EQ(FMath::GridSnap(7.6, 5.0), 10.0);
	}

	TEST(MathUtilityTest, ConstantsHaveTheEngineValues)
	{
		static_assert(std::is_same_v<decltype(UE_SMALL_NUMBER), float>);
		static_assert(std::is_same_v<decltype(UE_DOUBLE_SMALL_NUMBER), double>);
		EXPECT_EQ(UE_SMALL_NUMBER, 1.e-8f);
		EXPECT_EQ(UE_KINDA_SMALL_NUMBER, 1.e-4f);
		EXPECT_EQ(UE_DOUBLE_KINDA_SMALL_NUMBER, 1.e-4);
		EXPECT_EQ(UE_BIG_NUMBER, 3.4e+38f);
		EXPECT_EQ(UE_DELTA, 0.00001f);
		EXPECT_EQ(UE_THRESH_VECTOR_NORMALIZED, 0.01f);
		EXPECT_FLOAT_EQ(UE_TWO_PI, 2.0f * UE_PI);
	}
}
