/*
 * Checks FVector behaviour where exact bits, thresholds, axis conventions or default tolerances
 * matter, then the hashes of several math types. GetSafeNormal is driven by a parameter table
 * whose expected result is recomputed from each input. Constants at namespace scope place inputs
 * on either side of the normalization threshold, and a separate test confirms that the closest one
 * lies where the table needs it.
 */
#include "MathTestHelpers.h"

#include <cmath>
#include <cstring>

namespace
{
	// The float 1e-8 widened to double: the default GetSafeNormal threshold.
	constexpr double WidenedSmallNumber = double(1.e-8f);

	// Name becomes the suffix of the generated test name, so it must be unique and made of
	// characters gtest accepts. bExpectZero selects which branch of the test body applies.
	struct FSafeNormalCase
	{
		const char* Name;
		FVector Input;
		bool bExpectZero;
	};

	class VectorSafeNormalTest : public ::testing::TestWithParam<FSafeNormalCase>
	{
	};

	// The rule for exact unit length needs no branch of its own: a square sum of 1 makes the scale
	// 1, so the expected products equal the input.
	TEST_P(VectorSafeNormalTest, FollowsTheThreeRules)
	{
		const FSafeNormalCase& Case = GetParam();
		const FVector Result = Case.Input.GetSafeNormal();
		// The order of the additions can change the last bit, which matters because the
		// comparisons below are exact.
		const double SquareSum = Case.Input.X * Case.Input.X + Case.Input.Y * Case.Input.Y + Case.Input.Z * Case.Input.Z;
		if (Case.bExpectZero)
		{
			EXPECT_TRUE(Result.IsZero()) << ::testing::PrintToString(Result);
			// Going on with the zero vector would multiply 0 by an infinite scale and expect NaN.
			return;
		}
		// Bit-exact: each component times 1 / sqrt(s), not divided by sqrt(s).
		const double Scale = 1.0 / std::sqrt(SquareSum);
		EXPECT_EQ(Result.X, Case.Input.X * Scale);
		EXPECT_EQ(Result.Y, Case.Input.Y * Scale);
		EXPECT_EQ(Result.Z, Case.Input.Z * Scale);
	}

	const double JustAboveWidened = std::sqrt(9.999999995e-9); // square between the widened float and double 1e-8
	// Its square is about 9.9998e-9, just under the widened threshold of about 9.99999994e-9.
	const double JustBelowWidened = 9.9999e-5;

	// The sum of squares decides, not the single components: TinySpreadOverAxes gives 3 * 2.5e-9 =
	// 7.5e-9, which is below the threshold and must yield zero. The between case would also yield
	// zero if the threshold were the double 1e-8.
	INSTANTIATE_TEST_SUITE_P(Cases, VectorSafeNormalTest,
	                         ::testing::Values(FSafeNormalCase{"UnitX", FVector(1.0, 0.0, 0.0), false},
	                                           FSafeNormalCase{"ThreeFourFive", FVector(3.0, 4.0, 0.0), false},
	                                           FSafeNormalCase{"AlmostUnit", FVector(0.6, 0.8, 0.0), false},
	                                           FSafeNormalCase{"Diagonal", FVector(-2.0, 7.5, 1e-3), false},
	                                           FSafeNormalCase{"Zero", FVector(0.0, 0.0, 0.0), true},
	                                           FSafeNormalCase{"BelowThreshold", FVector(JustBelowWidened, 0.0, 0.0), true},
	                                           FSafeNormalCase{"BetweenFloatAndDoubleThreshold", FVector(0.0, JustAboveWidened, 0.0),
	                                                           false},
	                                           FSafeNormalCase{"TinySpreadOverAxes", FVector(5e-5, 5e-5, 5e-5), true}),
	                         [](const ::testing::TestParamInfo<FSafeNormalCase>& Info) { return std::string(Info.param.Name); });

	TEST(VectorTest, ThresholdIsTheWidenedFloat)
	{
		// The between case above only means something if its square really lies between the two thresholds.
		const double Square = JustAboveWidened * JustAboveWidened;
		EXPECT_GE(Square, WidenedSmallNumber);
		EXPECT_LT(Square, 1e-8);
		// Ties the local constant to the engine's, so a change of the engine value shows up here
		// and not just as odd failures in the table.
		EXPECT_EQ(double(UE_SMALL_NUMBER), WidenedSmallNumber);
	}

	TEST(VectorTest, ExactUnitLengthIsReturnedUnchanged)
	{
		const FVector Unit(0.0, -1.0, 0.0);
		const FVector Result = Unit.GetSafeNormal();
		// A byte comparison also catches a 0.0 that turned into -0.0, which operator== would
		// accept.
		EXPECT_EQ(std::memcmp(&Unit, &Result, sizeof(FVector)), 0);
	}

	TEST(VectorTest, SafeNormal2DDropsZ)
	{
		EXPECT_TRUE(VectorsNear(FVector(0.6, 0.8, 0.0), FVector(3.0, 4.0, 9.0).GetSafeNormal2D(), 1e-15));
		// X and Y already have unit length here, yet Z must still be cleared, so the input cannot
		// simply be returned.
		EXPECT_EQ(FVector(1.0, 0.0, 5.0).GetSafeNormal2D(), FVector(1.0, 0.0, 0.0));
		// With no horizontal part there is nothing to normalize, and the result is zero.
		EXPECT_TRUE(FVector(0.0, 0.0, 5.0).GetSafeNormal2D().IsZero());
	}

	TEST(VectorTest, NormalizeReportsWhetherItScaled)
	{
		FVector Long(0.0, 0.0, 10.0);
		EXPECT_TRUE(Long.Normalize());
		EXPECT_EQ(Long, FVector(0.0, 0.0, 1.0));

		FVector Tiny(1e-5, 0.0, 0.0);
		// The square sum is 1e-10, below the threshold. Normalize then returns false and keeps the
		// input, whereas GetSafeNormal returns zero for such a vector.
		EXPECT_FALSE(Tiny.Normalize());
		EXPECT_EQ(Tiny, FVector(1e-5, 0.0, 0.0));
	}

	TEST(VectorTest, CrossProductFollowsTheEngineAxes)
	{
		EXPECT_EQ(FVector::XAxisVector ^ FVector::YAxisVector, FVector::ZAxisVector);
		EXPECT_EQ(FVector::YAxisVector ^ FVector::ZAxisVector, FVector::XAxisVector);
		EXPECT_EQ(FVector::CrossProduct(FVector::ZAxisVector, FVector::XAxisVector), FVector::YAxisVector);
		// The operator | is the dot product: 4 - 10 + 18 = 12.
		EXPECT_EQ(FVector(1.0, 2.0, 3.0) | FVector(4.0, -5.0, 6.0), 12.0);
	}

	TEST(VectorTest, DistancesIn2DIgnoreHeight)
	{
		const FVector A(1.0, 2.0, 100.0);
		const FVector B(4.0, 6.0, -50.0);
		// The X and Y differences are 3 and 4, which gives 5. The height difference of 150 enters
		// only the 3D distance below.
		EXPECT_DOUBLE_EQ(FVector::Dist2D(A, B), 5.0);
		EXPECT_DOUBLE_EQ(FVector::DistSquared2D(A, B), 25.0);
		EXPECT_DOUBLE_EQ(FVector::DistSquared(A, B), 25.0 + 150.0 * 150.0);
		EXPECT_DOUBLE_EQ(B.Size2D(), std::sqrt(52.0));
	}

	TEST(VectorTest, ToleranceChecks)
	{
		// The default tolerance applies to each component and must lie between the accepted 5e-5
		// and the rejected 2e-4.
		EXPECT_TRUE(FVector(1.0, 2.0, 3.0).Equals(FVector(1.00005, 2.0, 2.99995)));
		EXPECT_FALSE(FVector(1.0, 2.0, 3.0).Equals(FVector(1.0002, 2.0, 3.0)));
		EXPECT_TRUE(FVector(5e-5, -5e-5, 0.0).IsNearlyZero());
		EXPECT_FALSE(FVector(5e-5, -5e-5, 0.0).IsZero());
		// The squared lengths are about 0.998 and 0.81, so the check accepts small rounding drift
		// but not a visibly short vector.
		EXPECT_TRUE(FVector(0.0, 0.999, 0.0).IsNormalized());
		EXPECT_FALSE(FVector(0.0, 0.9, 0.0).IsNormalized());
	}

	TEST(VectorTest, RotationOfDirections)
	{
		EXPECT_TRUE(SameOrientation(FRotator(0.0, 90.0, 0.0), FVector(0.0, 5.0, 0.0).Rotation(), 1e-12));
		// Height 1 over horizontal length 1 gives a pitch of 45 degrees, and pointing along -X
		// gives a yaw of 180. Orientations are compared because different angles can describe the
		// same one.
		EXPECT_TRUE(SameOrientation(FRotator(45.0, 180.0, 0.0), FVector(-1.0, 0.0, 1.0).Rotation(), 1e-12));
		// The direct quaternion must agree with the quaternion of the rotator.
		const FVector Direction(0.3, -0.7, 0.4);
		EXPECT_TRUE(Direction.ToOrientationQuat().Equals(Direction.Rotation().Quaternion(), 1e-12));
	}

	TEST(VectorTest, RotateAngleAxisMatchesQuaternion)
	{
		const FVector Axis = FVector(1.0, 2.0, -0.5).GetSafeNormal();
		const FVector V(3.0, -1.0, 2.0);
		// RotateAngleAxis takes degrees while the FQuat constructor takes radians, hence the
		// conversion on this side only.
		const FVector Expected = FQuat(Axis, FMath::DegreesToRadians(37.0)).RotateVector(V);
		EXPECT_TRUE(VectorsNear(Expected, V.RotateAngleAxis(37.0, Axis), 1e-12));
	}

	TEST(VectorTest, SingleAndDoublePrecisionConvert)
	{
		const FVector3f Single(0.1f, 0.2f, 0.3f);
		const FVector Double(Single);
		// The expected value is widened from float too, since 0.1f and the double 0.1 differ.
		// Widening is exact, so converting back must restore the same floats.
		EXPECT_EQ(Double.X, double(0.1f));
		EXPECT_EQ(FVector3f(Double), Single);
		EXPECT_EQ(sizeof(FVector3f), 3 * sizeof(float));
		EXPECT_EQ(sizeof(FVector), 3 * sizeof(double));
	}

	TEST(VectorTest, ConstantsAreTheEngineAxes)
	{
		EXPECT_EQ(FVector::ForwardVector, FVector(1.0, 0.0, 0.0));
		EXPECT_EQ(FVector::RightVector, FVector(0.0, 1.0, 0.0));
		EXPECT_EQ(FVector::UpVector, FVector(0.0, 0.0, 1.0));
		EXPECT_EQ(FVector::DownVector, FVector(0.0, 0.0, -1.0));
		EXPECT_EQ(FVector::OneVector, FVector(1.0));
		EXPECT_TRUE(FVector().IsZero());
	}

	TEST(VectorDeathTest, IndexPastTheEndIsFatal)
	{
		FVector V(1.0, 2.0, 3.0);
		// Index 2 is the last valid one. The death test below runs its statement in a child
		// process, so V is not written here.
		EXPECT_EQ(V[2], 3.0);
		EXPECT_DEATH(V[3] = 0.0, "TVector component index 3 is out of range");
	}
}

namespace
{
	TEST(MathHashTest, EqualValuesHashAlike)
	{
		// 0.0 and -0.0 compare equal although their bits differ. A hash over the raw bytes would
		// give equal keys different hashes and make lookups in hashed containers miss.
		EXPECT_EQ(FVector(0.0, -0.0, 1.0), FVector(0.0, 0.0, 1.0));
		EXPECT_EQ(GetTypeHash(FVector(0.0, -0.0, 1.0)), GetTypeHash(FVector(0.0, 0.0, 1.0)));
		// Swapped components must change the hash, which rules out a plain sum or XOR of them.
		EXPECT_NE(GetTypeHash(FIntPoint(1, 2)), GetTypeHash(FIntPoint(2, 1)));
		EXPECT_NE(GetTypeHash(FIntVector(1, 2, 3)), GetTypeHash(FIntVector(3, 2, 1)));
		EXPECT_EQ(GetTypeHash(FColor(1, 2, 3, 4)), FColor(1, 2, 3, 4).DWColor());
		EXPECT_EQ(GetTypeHash(FLinearColor(-0.0f, 1.0f, 0.0f)), GetTypeHash(FLinearColor(0.0f, 1.0f, 0.0f)));
	}
}
