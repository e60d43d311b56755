/*
 * Covers FRotator, from wrapping single angles to converting whole rotators to quaternions,
 * vectors and Euler angles. Orientations are cross-checked through quaternions, because different
 * angle triples can mean the same rotation. Round trips avoid a pitch of exactly 90 degrees, where
 * yaw and roll cannot be told apart; a separate test handles that case by comparing orientations.
 * Rotator arguments are in degrees and ordered pitch, yaw, roll.
 */
#include "MathTestHelpers.h"

namespace
{
	struct FAxisCase
	{
		double Input;
		// Normalised angles lie above -180 and up to 180, clamped ones from 0 up to but not
		// including 360. That is why -180 becomes 180 in both.
		double Normalized;
		double Clamped;
	};

	TEST(RotatorTest, AxisNormalisationTable)
	{
		// For -725, adding two turns gives -5, and one more gives 355. For -1e-20, adding 360
		// rounds to exactly 360, which is out of range, so the expected clamped value is 0.
		const FAxisCase Cases[] = {
		    {0.0, 0.0, 0.0},       {180.0, 180.0, 180.0}, {-180.0, 180.0, 180.0}, {181.0, -179.0, 181.0}, {360.0, 0.0, 0.0},
		    {-90.0, -90.0, 270.0}, {725.0, 5.0, 5.0},     {-725.0, -5.0, 355.0},  {-1e-20, 0.0, 0.0},
		};
		for (const FAxisCase& Case : Cases)
		{
			EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case.Input), Case.Normalized) << "angle " << Case.Input;
			EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case.Input), Case.Clamped) << "angle " << Case.Input;
			EXPECT_LT(FRotator::ClampAxis(Case.Input), 360.0) << "angle " << Case.Input;
		}
	}

	TEST(RotatorTest, NormalizedBringsEveryAxisIntoRange)
	{
		// Pitch becomes 270 - 360 = -90, and yaw becomes -540 + 720 = 180, the included end. Pitch
		// is only wrapped, not folded into a quarter turn.
		const FRotator R = FRotator(270.0, -540.0, 45.0).GetNormalized();
		EXPECT_DOUBLE_EQ(R.Pitch, -90.0);
		EXPECT_DOUBLE_EQ(R.Yaw, 180.0);
		EXPECT_DOUBLE_EQ(R.Roll, 45.0);
	}

	TEST(RotatorTest, EqualsComparesModuloWholeTurns)
	{
		EXPECT_TRUE(FRotator(0.0, 360.0, -180.0).Equals(FRotator(0.0, 0.0, 180.0)));
		// 359.99999 is 1e-5 short of a full turn, so the difference has to be wrapped before it
		// meets the tolerance.
		EXPECT_TRUE(FRotator(10.0, 359.99999, 0.0).Equals(FRotator(10.0, 0.0, 0.0)));
		EXPECT_FALSE(FRotator(10.0, 1.0, 0.0).Equals(FRotator(10.0, 0.0, 0.0)));
		// operator== compares the stored angles, so a full turn is not equal to zero here even
		// though Equals would accept it.
		EXPECT_FALSE(FRotator(0.0, 360.0, 0.0) == FRotator::ZeroRotator);
		EXPECT_TRUE(FRotator(0.0, 360.0, -720.0).IsNearlyZero());
	}

	TEST(RotatorTest, QuaternionOfZeroRotatorIsIdentity)
	{
		const FQuat Q = FRotator::ZeroRotator.Quaternion();
		EXPECT_EQ(Q, FQuat::Identity);
	}

	TEST(RotatorTest, QuaternionOfSingleAxes)
	{
		// Yaw turns +X towards +Y, pitch turns +X up, roll turns +Y down: the engine's left-handed conventions.
		EXPECT_TRUE(VectorsNear(FVector(0.0, 1.0, 0.0), FRotator(0.0, 90.0, 0.0).Quaternion().RotateVector(FVector::XAxisVector), 1e-15));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 0.0, 1.0), FRotator(90.0, 0.0, 0.0).Quaternion().RotateVector(FVector::XAxisVector), 1e-15));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 0.0, -1.0), FRotator(0.0, 0.0, 90.0).Quaternion().RotateVector(FVector::YAxisVector), 1e-15));
	}

	class RotatorRoundTripTest : public ::testing::TestWithParam<FRotator>
	{
	};

	TEST_P(RotatorRoundTripTest, QuaternionAndBack)
	{
		const FRotator Original = GetParam();
		const FRotator Back = Original.Quaternion().Rotator();
		// Equals ignores whole turns, so a yaw of 180 may come back as -180.
		EXPECT_TRUE(Back.Equals(Original, 1e-9)) << ::testing::PrintToString(Back);
		EXPECT_TRUE(FRotator(FQuat(Original)).Equals(Original, 1e-9));
	}

	// Pitches of 89.9 and -89 come close to the pole without reaching it, so the original angles
	// can still be recovered.
	INSTANTIATE_TEST_SUITE_P(Cases, RotatorRoundTripTest,
	                         ::testing::Values(FRotator(0.0, 0.0, 0.0), FRotator(0.0, 53.13010235415598, 0.0), FRotator(30.0, 0.0, 0.0),
	                                           FRotator(0.0, 0.0, -45.0), FRotator(12.5, -170.0, 33.0), FRotator(-89.0, 120.0, 10.0),
	                                           FRotator(89.9, -30.0, 0.0), FRotator(-60.0, 180.0, 179.0)));

	TEST(RotatorTest, PitchAtTheSingularityKeepsTheOrientation)
	{
		// At +-90 degrees pitch, yaw and roll turn about the same axis: the angles may trade, the orientation may not.
		for (const FRotator& Original : {FRotator(90.0, 30.0, 0.0), FRotator(-90.0, -45.0, 20.0), FRotator(90.0, 0.0, 0.0)})
		{
			const FRotator Back = Original.Quaternion().Rotator();
			// Pitch is held to a few units in the last place, since yaw and roll can be exchanged
			// only when it is exactly 90 or -90.
			EXPECT_DOUBLE_EQ(Back.Pitch, Original.Pitch);
			EXPECT_TRUE(SameOrientation(Original, Back, 1e-9));
		}
	}

	TEST(RotatorTest, VectorIsTheRotatedXAxis)
	{
		// The angles 400 and 725 exceed a full turn and must act like 40 and 5. Roll turns about X
		// itself, so the 45 in the first entry must not change the direction.
		for (const FRotator& R : {FRotator(20.0, 70.0, 45.0), FRotator(-75.0, -120.0, 0.0), FRotator(400.0, 725.0, 0.0)})
		{
			EXPECT_TRUE(VectorsNear(R.Quaternion().RotateVector(FVector::XAxisVector), R.Vector(), 1e-12));
		}
	}

	TEST(RotatorTest, RotateAndUnrotateAreInverse)
	{
		const FRotator R(25.0, -140.0, 60.0);
		const FVector V(3.0, -2.0, 7.0);
		const FVector Rotated = R.RotateVector(V);
		EXPECT_TRUE(VectorsNear(R.Quaternion().RotateVector(V), Rotated, 1e-12));
		EXPECT_TRUE(VectorsNear(V, R.UnrotateVector(Rotated), 1e-12));
		// The inverse is checked by its effect on a vector, because negating pitch, yaw and roll
		// one by one does not undo a combined rotation.
		EXPECT_TRUE(VectorsNear(V, R.GetInverse().RotateVector(Rotated), 1e-12));
	}

	TEST(RotatorTest, EulerOrderIsRollPitchYaw)
	{
		const FRotator R(10.0, 20.0, 30.0);
		// The constructor takes pitch, yaw, roll, but Euler puts roll in X, pitch in Y and yaw in
		// Z: (10, 20, 30) becomes (30, 10, 20). MakeFromEuler has to reverse this exactly.
		EXPECT_EQ(R.Euler(), FVector(30.0, 10.0, 20.0));
		EXPECT_EQ(FRotator::MakeFromEuler(R.Euler()), R);
	}
}
