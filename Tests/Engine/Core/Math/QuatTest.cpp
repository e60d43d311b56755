/*
 * Verifies FQuat against the independent rotation matrix path and against its own algebra. A
 * shared set of rotators and vectors is turned both ways and must agree, which fixes the sign and
 * order conventions. Other tests cover matrix conversion, products, inverse, normalisation, axis
 * and angle, blending and the shortest rotation between two vectors. Since Q and -Q describe the
 * same rotation, comparisons use Equals except where an exact value such as identity is expected.
 */
#include "MathTestHelpers.h"

namespace
{
	// The set mixes identity, single axes, combined angles, a pitch of 89 degrees close to the
	// pole, and two half turns at once.
	const FRotator SampleRotators[] = {
	    FRotator(0.0, 0.0, 0.0),    FRotator(0.0, 90.0, 0.0),       FRotator(45.0, 0.0, 0.0),     FRotator(0.0, 0.0, 60.0),
	    FRotator(10.0, 20.0, 30.0), FRotator(-80.0, 170.0, -100.0), FRotator(89.0, -45.0, 179.0), FRotator(0.0, 180.0, 180.0),
	};

	// The unit axes expose single matrix rows; the longer vectors mix components and show that
	// length is preserved.
	const FVector SampleVectors[] = {
	    FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), FVector(0.0, 0.0, 1.0), FVector(3.0, -4.0, 12.0), FVector(-0.25, 0.5, -8.0),
	};

	TEST(QuatTest, RotationAgreesWithTheRotationMatrix)
	{
		for (const FRotator& R : SampleRotators)
		{
			const FQuat Q = R.Quaternion();
			const FRotationMatrix M(R);
			for (const FVector& V : SampleVectors)
			{
				const FVector ByMatrix = M.TransformVector(V);
				EXPECT_TRUE(VectorsNear(ByMatrix, Q.RotateVector(V), 1e-12)) << ::testing::PrintToString(R);
				// Feeding the matrix result back through the quaternion checks the inverse
				// direction without relying on RotateVector.
				EXPECT_TRUE(VectorsNear(V, Q.UnrotateVector(ByMatrix), 1e-12)) << ::testing::PrintToString(R);
			}
			EXPECT_TRUE(M.Equals(Q.ToMatrix(), 1e-12)) << ::testing::PrintToString(R);
		}
	}

	TEST(QuatTest, MatrixToQuaternionCoversEveryBranch)
	{
		// Yaw 180 and roll 180 give negative traces, so each largest-diagonal branch is taken.
		const FRotator Rotators[] = {FRotator(10.0, 20.0, 30.0), FRotator(0.0, 180.0, 0.0),   FRotator(0.0, 0.0, 180.0),
		                             FRotator(180.0, 0.0, 0.0),  FRotator(0.0, 170.0, 175.0), FRotator(85.0, 178.0, -179.0)};
		for (const FRotator& R : Rotators)
		{
			// Braces are needed here: with parentheses this line would declare a function named
			// FromMatrix taking a parameter R.
			const FQuat FromMatrix{FRotationMatrix(R)};
			EXPECT_TRUE(FromMatrix.Equals(R.Quaternion(), 1e-12))
			    << ::testing::PrintToString(R) << " gave " << ::testing::PrintToString(FromMatrix);
			EXPECT_TRUE(FromMatrix.IsNormalized());
		}
	}

	TEST(QuatTest, MatrixWithAZeroAxisGivesIdentity)
	{
		FMatrix M = FMatrix::Identity;
		// A matrix with a collapsed axis describes no rotation, so conversion returns exact
		// identity instead of values built from a zero-length row.
		M.SetAxis(1, FVector::ZeroVector);
		EXPECT_EQ(FQuat(M), FQuat::Identity);
	}

	TEST(QuatTest, ProductAppliesTheRightOperandFirst)
	{
		const FQuat Yaw90 = FRotator(0.0, 90.0, 0.0).Quaternion();
		const FQuat Pitch90 = FRotator(90.0, 0.0, 0.0).Quaternion();
		// Pitch first takes X straight up, where yaw leaves it; yaw first takes it to Y, and pitch then turns about Y.
		EXPECT_TRUE(VectorsNear(FVector(0.0, 0.0, 1.0), (Yaw90 * Pitch90).RotateVector(FVector::XAxisVector), 1e-15));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 1.0, 0.0), (Pitch90 * Yaw90).RotateVector(FVector::XAxisVector), 1e-15));
		for (const FVector& V : SampleVectors)
		{
			// Checks the rule on arbitrary vectors, and also that the product of a quaternion and
			// a vector means RotateVector.
			EXPECT_TRUE(VectorsNear(Yaw90.RotateVector(Pitch90.RotateVector(V)), (Yaw90 * Pitch90) * V, 1e-12));
		}
	}

	TEST(QuatTest, InverseUndoesTheRotation)
	{
		const FQuat Q = FRotator(33.0, -71.0, 12.0).Quaternion();
		EXPECT_TRUE((Q * Q.Inverse()).Equals(FQuat::Identity, 1e-15));
		EXPECT_TRUE(VectorsNear(FVector(3.0, -4.0, 12.0), Q.Inverse().RotateVector(Q.RotateVector(FVector(3.0, -4.0, 12.0))), 1e-12));
	}

	TEST(QuatTest, EqualsTreatsNegationAsTheSameRotation)
	{
		const FQuat Q = FRotator(10.0, 20.0, 30.0).Quaternion();
		// Equals compares rotations, so it accepts all four components negated; operator==
		// compares components and does not.
		EXPECT_TRUE(Q.Equals(-Q));
		EXPECT_FALSE(Q == -Q);
		// The default tolerance must still notice a single degree of yaw.
		EXPECT_FALSE(Q.Equals(FRotator(10.0, 21.0, 30.0).Quaternion()));
	}

	TEST(QuatTest, NormalizeScalesOrFallsBackToIdentity)
	{
		// The length is sqrt(8), about 2.83, so each nonzero component becomes 2 / 2.83 = 0.7071.
		FQuat Long(0.0, 0.0, 2.0, 2.0);
		Long.Normalize();
		EXPECT_NEAR(Long.Size(), 1.0, 1e-15);
		EXPECT_NEAR(Long.Z, UE_DOUBLE_INV_SQRT_2, 1e-15);

		// A zero quaternion has no direction to scale, so Normalize sets identity instead of
		// dividing by zero.
		FQuat Zero(ForceInit);
		Zero.Normalize();
		EXPECT_EQ(Zero, FQuat::Identity);
		EXPECT_FALSE(FQuat(0.0, 0.0, 0.0, 1.2).IsNormalized());
	}

	TEST(QuatTest, AxisAngleAndAngularDistance)
	{
		// The constructor takes the full angle in radians and stores its half: Z is sin(45) and W
		// is cos(45). GetAngle must undo the halving and return a quarter turn.
		const FQuat Q(FVector::ZAxisVector, UE_DOUBLE_HALF_PI);
		EXPECT_TRUE(VectorsNear(FVector(0.0, 1.0, 0.0), Q.RotateVector(FVector::XAxisVector), 1e-15));
		EXPECT_NEAR(Q.GetAngle(), UE_DOUBLE_HALF_PI, 1e-15);
		EXPECT_TRUE(VectorsNear(FVector::ZAxisVector, Q.GetRotationAxis(), 1e-15));
		EXPECT_NEAR(FQuat::Identity.AngularDistance(Q), UE_DOUBLE_HALF_PI, 1e-7);
		// Identity turns about no particular axis; +X is the agreed fallback.
		EXPECT_EQ(FQuat::Identity.GetRotationAxis(), FVector::XAxisVector);
	}

	TEST(QuatTest, AxesAreTheRotatedBasis)
	{
		const FRotator R(15.0, 100.0, -40.0);
		const FQuat Q = R.Quaternion();
		const FRotationMatrix M(R);
		// The rows of a rotation matrix are the rotated axes, so they must match the quaternion's
		// direction vectors.
		EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::X), Q.GetForwardVector(), 1e-12));
		EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::Y), Q.GetRightVector(), 1e-12));
		EXPECT_TRUE(VectorsNear(M.GetScaledAxis(EAxis::Z), Q.GetUpVector(), 1e-12));
	}

	TEST(QuatTest, SlerpEndsAndMiddle)
	{
		const FQuat A = FRotator(0.0, 0.0, 0.0).Quaternion();
		const FQuat B = FRotator(0.0, 90.0, 0.0).Quaternion();
		EXPECT_TRUE(FQuat::Slerp(A, B, 0.0).Equals(A, 1e-12));
		EXPECT_TRUE(FQuat::Slerp(A, B, 1.0).Equals(B, 1e-12));
		// Slerp moves at a constant angular rate, so half of a 90 degree yaw is exactly 45.
		EXPECT_TRUE(FQuat::Slerp(A, B, 0.5).Equals(FRotator(0.0, 45.0, 0.0).Quaternion(), 1e-12));
		// The negated end is the same rotation: the blend must take the short way, not spin through 270 degrees.
		EXPECT_TRUE(FQuat::Slerp(A, -B, 0.5).Equals(FRotator(0.0, 45.0, 0.0).Quaternion(), 1e-12));
	}

	TEST(QuatTest, FindBetweenTakesAOntoB)
	{
		// The pairs include unequal lengths, identical directions and two exact opposites.
		// Opposites have a zero cross product, so FindBetween has to choose some perpendicular
		// axis for the half turn.
		const FVector Pairs[][2] = {
		    {FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0)},  {FVector(0.0, 0.0, 2.0), FVector(3.0, 0.0, 0.0)},
		    {FVector(1.0, 2.0, 3.0), FVector(-3.0, 0.5, 1.0)}, {FVector(1.0, 0.0, 0.0), FVector(-1.0, 0.0, 0.0)},
		    {FVector(0.0, 1.0, 0.0), FVector(0.0, -4.0, 0.0)}, {FVector(0.3, 0.3, 0.3), FVector(0.3, 0.3, 0.3)},
		};
		for (const auto& Pair : Pairs)
		{
			const FQuat Q = FQuat::FindBetween(Pair[0], Pair[1]);
			EXPECT_TRUE(Q.IsNormalized());
			// Both sides are normalised because a rotation cannot change length: (0, 0, 2) cannot
			// become (3, 0, 0), only point along it.
			EXPECT_TRUE(VectorsNear(Pair[1].GetSafeNormal(), Q.RotateVector(Pair[0].GetSafeNormal()), 1e-12))
			    << ::testing::PrintToString(Pair[0]) << " -> " << ::testing::PrintToString(Pair[1]);
		}
		const FVector A = FVector(1.0, 2.0, 3.0).GetSafeNormal();
		const FVector B = FVector(-2.0, 0.0, 1.0).GetSafeNormal();
		// Lengths of 5 and 0.1 must not affect the vector form, which has to match the one for
		// unit input.
		EXPECT_TRUE(FQuat::FindBetweenNormals(A, B).Equals(FQuat::FindBetweenVectors(A * 5.0, B * 0.1), 1e-12));
	}

	TEST(QuatTest, EulerMatchesTheRotator)
	{
		const FRotator R(10.0, 20.0, 30.0);
		// The angles can be compared directly because a pitch of 10 is far from 90, where
		// different angles may describe one orientation.
		EXPECT_TRUE(VectorsNear(R.Euler(), R.Quaternion().Euler(), 1e-9));
		EXPECT_TRUE(FQuat::MakeFromEuler(R.Euler()).Equals(R.Quaternion(), 1e-15));
	}
}
