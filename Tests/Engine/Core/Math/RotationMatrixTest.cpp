/*
 * Tests the builders that turn one or two directions into a rotation matrix, and the matrices that
 * combine rotation with translation. A table of directions goes through MakeFromX, then to a
 * rotator and a quaternion, and is compared at each stage. Further tests cover zero and nearly
 * vertical directions, where the usual up reference gives no plane, and require the two-axis
 * builders to keep the first axis exact. Results are checked as unit, perpendicular axes with
 * determinant 1, so mirrored frames are caught.
 */
#include "MathTestHelpers.h"

#include <cmath>

namespace
{
	struct FDirectionCase
	{
		// The name becomes the gtest case suffix, so it must be unique and hold only letters,
		// digits and underscores.
		const char* Name;
		FVector Direction;
		FRotator Expected;
	};

	class MakeFromXTest : public ::testing::TestWithParam<FDirectionCase>
	{
	};

	TEST_P(MakeFromXTest, RotatorFacesTheDirectionWithoutRoll)
	{
		const FDirectionCase& Case = GetParam();
		const FMatrix M = FRotationMatrix::MakeFromX(Case.Direction);
		const FRotator R = M.Rotator();
		// Angles are compared one by one rather than as an orientation, because the choice of roll
		// and of +180 over -180 is part of what is tested.
		EXPECT_NEAR(R.Pitch, Case.Expected.Pitch, 1e-9) << ::testing::PrintToString(R);
		EXPECT_NEAR(R.Yaw, Case.Expected.Yaw, 1e-9) << ::testing::PrintToString(R);
		EXPECT_NEAR(R.Roll, Case.Expected.Roll, 1e-9) << ::testing::PrintToString(R);
		// The input may be 10 or 100 units long, so it is normalised before being compared with a
		// rotated unit axis.
		EXPECT_TRUE(VectorsNear(Case.Direction.GetSafeNormal(), R.Quaternion().RotateVector(FVector::XAxisVector), 1e-12));
		EXPECT_EQ(M.GetOrigin(), FVector::ZeroVector);
	}

	// Yaw is atan2(Y, X) and pitch is the rise over the horizontal length: (0.6, 0.8, 0) gives a
	// yaw of 53.13, and (0, -1, 1) gives a yaw of -90 and a pitch of atan2(1, 1) = 45.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, MakeFromXTest,
	    ::testing::Values(FDirectionCase{"Ahead", FVector(1.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0)},
	                      FDirectionCase{"AheadUnnormalised", FVector(10.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0)},
	                      FDirectionCase{"ThreeFourZero", FVector(0.6, 0.8, 0.0), FRotator(0.0, 53.13010235415598, 0.0)},
	                      FDirectionCase{"Behind", FVector(-1.0, 0.0, 0.0), FRotator(0.0, 180.0, 0.0)},
	                      FDirectionCase{"UpAndLeft", FVector(0.0, -1.0, 1.0), FRotator(45.0, -90.0, 0.0)},
	                      // Vertical X falls back to world +X as up reference, which leaves Y at -Y: a roll of 180 degrees.
	                      FDirectionCase{"StraightUp", FVector(0.0, 0.0, 1.0), FRotator(90.0, 0.0, 180.0)},
	                      FDirectionCase{"StraightUpLong", FVector(0.0, 0.0, 100.0), FRotator(90.0, 0.0, 180.0)},
	                      FDirectionCase{"StraightDown", FVector(0.0, 0.0, -1.0), FRotator(-90.0, 0.0, 0.0)}),
	    [](const ::testing::TestParamInfo<FDirectionCase>& Info) { return std::string(Info.param.Name); });

	TEST(RotationMatrixTest, ZeroDirectionGivesZeroRotatorAndIdentityQuaternion)
	{
		// A zero direction leaves all three axes zero instead of inventing a frame. The fallback
		// to no rotation happens in Rotator, and the quaternion follows from that.
		const FMatrix M = FRotationMatrix::MakeFromX(FVector::ZeroVector);
		EXPECT_TRUE(M.GetScaledAxis(EAxis::X).IsZero());
		EXPECT_TRUE(M.GetScaledAxis(EAxis::Y).IsZero());
		EXPECT_TRUE(M.GetScaledAxis(EAxis::Z).IsZero());
		const FRotator R = M.Rotator();
		EXPECT_EQ(R, FRotator::ZeroRotator);
		EXPECT_EQ(R.Quaternion(), FQuat::Identity);
	}

	TEST(RotationMatrixTest, NearlyVerticalUsesForwardAsUpReference)
	{
		// Within 1e-4 of vertical world up cannot define a plane with X: world +X takes its place, Y stays horizontal.
		const FVector NearlyUp = FVector(1e-6, 0.0, 1.0).GetSafeNormal();
		const FMatrix M = FRotationMatrix::MakeFromX(NearlyUp);
		// Y is the reference crossed with X: (1, 0, 0) ^ (0, 0, 1) = (0, -1, 0).
		EXPECT_TRUE(VectorsNear(FVector(0.0, -1.0, 0.0), M.GetScaledAxis(EAxis::Y), 1e-9));
		// Just outside the band world up is still used, and Y is its cross product with X.
		const FVector Tilted = FVector(0.02, 0.0, 1.0).GetSafeNormal();
		// Normalising makes Z about 0.9998, roughly 2e-4 short of 1 and so outside the 1e-4 band.
		// World up crossed with this direction points to +Y, the opposite of the case above, so
		// the roll is 0 again.
		const FMatrix N = FRotationMatrix::MakeFromX(Tilted);
		EXPECT_TRUE(VectorsNear((FVector::UpVector ^ Tilted).GetSafeNormal(), N.GetScaledAxis(EAxis::Y), 1e-12));
		EXPECT_NEAR(N.Rotator().Roll, 0.0, 1e-9);
	}

	TEST(RotationMatrixTest, EveryBuilderGivesAProperRotation)
	{
		// The inputs are neither unit length nor perpendicular (their dot product is 0.31), so the
		// builders have to normalise and straighten them.
		const FVector A(0.3, -0.8, 0.5);
		const FVector B(-0.2, 0.1, 0.9);
		struct FBuilt
		{
			const char* Name;
			FMatrix Matrix;
			// The axis named first in a builder must match its input exactly; the second one only
			// guides the plane and may be bent.
			EAxis::Type ExactAxis;
			FVector Expected;
		};
		// The last entry passes A and 2 * A, which span no plane, and must still produce a
		// complete rotation about the exact X axis.
		const FBuilt Built[] = {
		    {"X", FRotationMatrix::MakeFromX(A), EAxis::X, A},      {"Y", FRotationMatrix::MakeFromY(A), EAxis::Y, A},
		    {"Z", FRotationMatrix::MakeFromZ(A), EAxis::Z, A},      {"XY", FRotationMatrix::MakeFromXY(A, B), EAxis::X, A},
		    {"XZ", FRotationMatrix::MakeFromXZ(A, B), EAxis::X, A}, {"YX", FRotationMatrix::MakeFromYX(A, B), EAxis::Y, A},
		    {"YZ", FRotationMatrix::MakeFromYZ(A, B), EAxis::Y, A}, {"ZX", FRotationMatrix::MakeFromZX(A, B), EAxis::Z, A},
		    {"ZY", FRotationMatrix::MakeFromZY(A, B), EAxis::Z, A}, {"XParallel", FRotationMatrix::MakeFromXZ(A, A * 2.0), EAxis::X, A},
		};
		for (const FBuilt& Case : Built)
		{
			const FMatrix& M = Case.Matrix;
			EXPECT_TRUE(VectorsNear(Case.Expected.GetSafeNormal(), M.GetScaledAxis(Case.ExactAxis), 1e-12)) << Case.Name;
			// A determinant of +1 excludes a mirrored frame, which the transpose check below would
			// let through. That check in turn proves the rows are unit length and perpendicular.
			EXPECT_NEAR(M.Determinant(), 1.0, 1e-12) << Case.Name;
			EXPECT_TRUE((M * M.GetTransposed()).Equals(FMatrix::Identity, 1e-12)) << Case.Name;
		}
	}

	TEST(RotationMatrixTest, SecondAxisStaysInItsPlane)
	{
		// MakeFromXZ keeps Z in the plane of X and the requested Z, on the requested side.
		const FVector X(1.0, 1.0, 0.0);
		const FVector WantedZ(0.0, 0.0, 1.0);
		const FMatrix M = FRotationMatrix::MakeFromXZ(X, WantedZ);
		// X and the wanted Z are already perpendicular, so Z comes out unchanged.
		EXPECT_TRUE(VectorsNear(WantedZ, M.GetScaledAxis(EAxis::Z), 1e-12));
		const FMatrix N = FRotationMatrix::MakeFromXY(FVector(1.0, 0.0, 0.0), FVector(0.5, 1.0, 0.0));
		// Removing the 0.5 that lies along X from (0.5, 1, 0) leaves (0, 1, 0).
		EXPECT_TRUE(VectorsNear(FVector(0.0, 1.0, 0.0), N.GetScaledAxis(EAxis::Y), 1e-12));
	}

	TEST(RotationMatrixTest, RotationTranslationPlacesTheOrigin)
	{
		const FRotationTranslationMatrix M(FRotator(0.0, 90.0, 0.0), FVector(5.0, 0.0, 0.0));
		// Rotation comes before translation: yaw 90 takes (2, 0, 0) to (0, 2, 0), and adding 5 on
		// X gives (5, 2, 0).
		EXPECT_TRUE(VectorsNear(FVector(5.0, 2.0, 0.0), M.TransformPosition(FVector(2.0, 0.0, 0.0)), 1e-12));
		EXPECT_TRUE(M.Equals(FQuatRotationTranslationMatrix(FRotator(0.0, 90.0, 0.0).Quaternion(), FVector(5.0, 0.0, 0.0)), 1e-15));
	}
}
