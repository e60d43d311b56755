/*
 * Pins down the conventions and numerics of FMatrix: row vectors, translation in the last row, and
 * products that apply the left operand first. Known points and determinants fix the conventions,
 * while round trips through inverse, transpose, rotator and quaternion check that the operations
 * agree with one another. Degenerate input is covered too: singular matrices invert to identity,
 * and asking for no axis ends the process.
 */
#include "MathTestHelpers.h"

namespace
{
	FMatrix MakeGeneralMatrix()
	{
		// Rotation, non-uniform scale and translation, plus a projective column so every element matters.
		FMatrix M =
		    FScaleMatrix(FVector(2.0, 0.5, 3.0)) * FRotationTranslationMatrix(FRotator(20.0, 65.0, -30.0), FVector(7.0, -3.0, 11.0));
		// With a nonzero fourth column W depends on the position, so an inverse that assumed an
		// affine matrix would fail on this one.
		M.M[0][3] = 0.1;
		M.M[2][3] = -0.2;
		return M;
	}

	TEST(MatrixTest, PointsAreRowVectors)
	{
		const FMatrix M = FTranslationMatrix(FVector(10.0, 20.0, 30.0));
		// Points enter with W = 1 and pick up the translation; directions enter with W = 0 and
		// ignore it.
		const FVector4 Point = M.TransformPosition(FVector(1.0, 2.0, 3.0));
		EXPECT_EQ(Point, FVector4(11.0, 22.0, 33.0, 1.0));
		const FVector4 Direction = M.TransformVector(FVector(1.0, 2.0, 3.0));
		EXPECT_EQ(Direction, FVector4(1.0, 2.0, 3.0, 0.0));
	}

	TEST(MatrixTest, ProductAppliesTheLeftOperandFirst)
	{
		const FMatrix Scale = FScaleMatrix(2.0);
		const FMatrix Move = FTranslationMatrix(FVector(1.0, 0.0, 0.0));
		// Scaling first gives 1 * 2 + 1 = 3 on X, moving first gives (1 + 1) * 2 = 4.
		EXPECT_EQ(FVector((Scale * Move).TransformPosition(FVector(1.0, 1.0, 1.0))), FVector(3.0, 2.0, 2.0));
		EXPECT_EQ(FVector((Move * Scale).TransformPosition(FVector(1.0, 1.0, 1.0))), FVector(4.0, 2.0, 2.0));
	}

	TEST(MatrixTest, InverseOfAGeneralMatrix)
	{
		const FMatrix M = MakeGeneralMatrix();
		EXPECT_TRUE((M * M.Inverse()).Equals(FMatrix::Identity, 1e-12));
		EXPECT_TRUE((M.Inverse() * M).Equals(FMatrix::Identity, 1e-12));
		const FVector P(4.0, -5.0, 6.0);
		const FMatrix Affine = FRotationTranslationMatrix(FRotator(20.0, 65.0, -30.0), FVector(7.0, -3.0, 11.0));
		EXPECT_TRUE(VectorsNear(P, Affine.InverseTransformPosition(Affine.TransformPosition(P)), 1e-12));
		EXPECT_TRUE(VectorsNear(P, Affine.InverseTransformVector(Affine.TransformVector(P)), 1e-12));
	}

	TEST(MatrixTest, SingularInverseGivesIdentity)
	{
		EXPECT_EQ(FMatrix().Inverse(), FMatrix::Identity);
		FMatrix Flat = FMatrix::Identity;
		// Z becomes a copy of X, so two rows are equal and the determinant is 0 although no row is
		// empty.
		Flat.SetAxis(2, FVector(1.0, 0.0, 0.0));
		EXPECT_EQ(Flat.Inverse(), FMatrix::Identity);
	}

	TEST(MatrixTest, DeterminantsOfKnownMatrices)
	{
		EXPECT_DOUBLE_EQ(FMatrix::Identity.Determinant(), 1.0);
		EXPECT_DOUBLE_EQ(FScaleMatrix(FVector(2.0, 3.0, 4.0)).Determinant(), 24.0);
		EXPECT_NEAR(FRotationMatrix(FRotator(10.0, 20.0, 30.0)).Determinant(), 1.0, 1e-15);
		// A mirrored axis turns the determinant of the 3x3 part negative, which tells a reflection
		// from a rotation.
		EXPECT_DOUBLE_EQ(FScaleMatrix(FVector(-1.0, 1.0, 1.0)).RotDeterminant(), -1.0);
		const FMatrix M = MakeGeneralMatrix();
		EXPECT_NEAR(M.Determinant() * M.Inverse().Determinant(), 1.0, 1e-12);
		EXPECT_NEAR(M.GetTransposed().Determinant(), M.Determinant(), 1e-12);
	}

	TEST(MatrixTest, TransposeSwapsRowsAndColumns)
	{
		const FMatrix M = MakeGeneralMatrix();
		const FMatrix T = M.GetTransposed();
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				EXPECT_EQ(T.M[Row][Col], M.M[Col][Row]);
			}
		}
		// The column is read down rows 0 to 2, which returns the projective values set in
		// MakeGeneralMatrix.
		EXPECT_EQ(M.GetColumn(3), FVector(0.1, 0.0, -0.2));
	}

	TEST(MatrixTest, ScalingIsExtractedPerAxis)
	{
		// Scale must stand on the left so that it stretches whole rows, whose lengths are then 2,
		// 0.5 and 3. On the right, a non-uniform scale would skew the axes, and removing the row
		// lengths would not leave a pure rotation.
		FMatrix M = FScaleMatrix(FVector(2.0, 0.5, 3.0)) * FRotationMatrix(FRotator(10.0, 20.0, 30.0));
		EXPECT_TRUE(VectorsNear(FVector(2.0, 0.5, 3.0), M.GetScaleVector(), 1e-12));
		EXPECT_NEAR(M.GetMaximumAxisScale(), 3.0, 1e-12);
		// ExtractScaling changes M itself and leaves unit axes behind, so the read-only scale
		// queries have to come first.
		const FVector Extracted = M.ExtractScaling();
		EXPECT_TRUE(VectorsNear(FVector(2.0, 0.5, 3.0), Extracted, 1e-12));
		EXPECT_TRUE(M.Equals(FRotationMatrix(FRotator(10.0, 20.0, 30.0)), 1e-12));
	}

	TEST(MatrixTest, RotatorOfRotationMatrices)
	{
		for (const FRotator& R : {FRotator(10.0, 20.0, 30.0), FRotator(-45.0, 170.0, -120.0), FRotator(0.0, -90.0, 90.0)})
		{
			EXPECT_TRUE(FRotationMatrix(R).Rotator().Equals(R, 1e-9)) << ::testing::PrintToString(R);
			// FQuat::Equals accepts either sign, so the conversion may return Q or -Q.
			EXPECT_TRUE(FRotationMatrix(R).ToQuat().Equals(R.Quaternion(), 1e-12));
		}
		EXPECT_EQ(FMatrix().Rotator(), FRotator::ZeroRotator);
	}

	TEST(MatrixTest, InverseRotationUndoesRotation)
	{
		const FRotator R(35.0, -20.0, 75.0);
		EXPECT_TRUE((FRotationMatrix(R) * FInverseRotationMatrix(R)).Equals(FMatrix::Identity, 1e-15));
	}

	TEST(MatrixTest, LookAtPutsTheTargetOnTheDepthAxis)
	{
		const FVector Eye(100.0, 50.0, 20.0);
		const FVector Target(100.0, 250.0, 20.0);
		const FLookAtMatrix View(Eye, Target, FVector::UpVector);
		// The target is 250 - 50 = 200 units from the eye along world Y, which becomes depth Z in
		// view space; world up becomes view Y.
		EXPECT_TRUE(VectorsNear(FVector(0.0, 0.0, 200.0), View.TransformPosition(Target), 1e-12));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 10.0, 0.0), View.TransformPosition(Eye + FVector(0.0, 0.0, 10.0)), 1e-12));
	}

	TEST(MatrixDeathTest, AxisNoneIsFatal)
	{
		// gtest runs the statement in a child process and matches its error output against the
		// text, in which EAxis::None appears as 0.
		EXPECT_DEATH(FMatrix::Identity.GetScaledAxis(EAxis::None), "GetScaledAxis: 0 names no axis");
	}
}
