/*
 * Checks FTransform against hand-computed points, against applying two transforms one after the
 * other, and against the equivalent matrices. The fixture supplies constant transforms, two with
 * uniform scale and one without, because inversion through a single transform is only exercised
 * for uniform scale. Sample points are pushed through both sides of each identity and compared
 * within a small tolerance.
 */
#include "MathTestHelpers.h"

namespace
{
	// The origin isolates translation, while the other points also bring rotation and scale into
	// play.
	const FVector SamplePoints[] = {FVector(0.0, 0.0, 0.0), FVector(1.0, 2.0, 3.0), FVector(-40.0, 7.5, 0.25)};

	class TransformTest : public ::testing::Test
	{
	protected:
		const FTransform A{FRotator(10.0, 45.0, -20.0), FVector(100.0, -50.0, 25.0), FVector(2.0)};
		const FTransform B{FRotator(-30.0, 120.0, 5.0), FVector(-7.0, 3.0, 90.0), FVector(0.5)};
		const FTransform NonUniform{FRotator(0.0, 30.0, 0.0), FVector(1.0, 2.0, 3.0), FVector(1.0, 2.0, 3.0)};
	};

	TEST_F(TransformTest, DefaultIsIdentity)
	{
		const FTransform Default;
		EXPECT_EQ(Default.GetRotation(), FQuat::Identity);
		EXPECT_EQ(Default.GetTranslation(), FVector::ZeroVector);
		EXPECT_EQ(Default.GetScale3D(), FVector::OneVector);
		EXPECT_TRUE(Default.Equals(FTransform::Identity, 0.0));
		EXPECT_TRUE(Default.IsValid());
	}

	TEST_F(TransformTest, AppliesScaleThenRotationThenTranslation)
	{
		// Scale takes (1,0,0) to (2,0,0), the 90 degree yaw takes that to (0,2,0), and translation
		// gives (10,2,0). Rotating first would give (10,1,0), because the X scale would no longer
		// touch the point.
		const FTransform T(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(2.0, 1.0, 1.0));
		EXPECT_TRUE(VectorsNear(FVector(10.0, 2.0, 0.0), T.TransformPosition(FVector(1.0, 0.0, 0.0)), 1e-12));
		EXPECT_TRUE(VectorsNear(FVector(10.0, 1.0, 0.0), T.TransformPositionNoScale(FVector(1.0, 0.0, 0.0)), 1e-12));
		// Directions take scale and rotation but no translation, so the 10 on X is absent.
		EXPECT_TRUE(VectorsNear(FVector(0.0, 2.0, 0.0), T.TransformVector(FVector(1.0, 0.0, 0.0)), 1e-12));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 1.0, 0.0), T.GetUnitAxis(EAxis::X), 1e-12));
	}

	TEST_F(TransformTest, CompositionAppliesTheLeftOperandFirst)
	{
		const FTransform Move(FVector(10.0, 0.0, 0.0));
		const FTransform Turn(FRotator(0.0, 90.0, 0.0));
		// The origin first moves to (10,0,0) and is then turned to (0,10,0). In the other order
		// the turn leaves the origin in place, so the move alone shows.
		EXPECT_TRUE(VectorsNear(FVector(0.0, 10.0, 0.0), (Move * Turn).GetTranslation(), 1e-12));
		EXPECT_TRUE(VectorsNear(FVector(10.0, 0.0, 0.0), (Turn * Move).GetTranslation(), 1e-12));
		for (const FVector& P : SamplePoints)
		{
			EXPECT_TRUE(VectorsNear(B.TransformPosition(A.TransformPosition(P)), (A * B).TransformPosition(P), 1e-9));
			EXPECT_TRUE(VectorsNear(A.TransformPosition(B.TransformPosition(P)), (B * A).TransformPosition(P), 1e-9));
		}
	}

	TEST_F(TransformTest, CompositionMatchesMatrixProduct)
	{
		EXPECT_TRUE((A * B).ToMatrixWithScale().Equals(A.ToMatrixWithScale() * B.ToMatrixWithScale(), 1e-9));
		// The non-uniform scale is on the left, so it is applied before both rotations. With A's
		// uniform scale the product has no shear and still fits in one FTransform.
		EXPECT_TRUE((NonUniform * A).ToMatrixWithScale().Equals(NonUniform.ToMatrixWithScale() * A.ToMatrixWithScale(), 1e-9));
	}

	TEST_F(TransformTest, MirroredScaleComposesThroughTheMatrix)
	{
		const FTransform Mirror(FRotator(0.0, 20.0, 0.0), FVector(5.0, 0.0, 0.0), FVector(-1.0, 1.0, 1.0));
		const FTransform Composite = Mirror * A;
		// Mirror's -1 on X times A's uniform 2 gives (-2,2,2), so the flip must stay on the X
		// axis.
		EXPECT_TRUE(VectorsNear(FVector(-2.0, 2.0, 2.0), Composite.GetScale3D(), 1e-12));
		for (const FVector& P : SamplePoints)
		{
			EXPECT_TRUE(VectorsNear(A.TransformPosition(Mirror.TransformPosition(P)), Composite.TransformPosition(P), 1e-9))
			    << ::testing::PrintToString(P);
		}
	}

	TEST_F(TransformTest, InverseUndoesTheTransform)
	{
		// NonUniform is left out because undoing a non-uniform scale after a rotation generally
		// cannot be written as scale, then rotation, then translation. The InverseTransform
		// methods cover it in the next test.
		for (const FTransform& T : {A, B})
		{
			EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity, 1e-9));
			for (const FVector& P : SamplePoints)
			{
				EXPECT_TRUE(VectorsNear(P, T.Inverse().TransformPosition(T.TransformPosition(P)), 1e-9));
			}
		}
	}

	TEST_F(TransformTest, InverseTransformsUndoNonUniformScale)
	{
		for (const FVector& P : SamplePoints)
		{
			EXPECT_TRUE(VectorsNear(P, NonUniform.InverseTransformPosition(NonUniform.TransformPosition(P)), 1e-12));
			EXPECT_TRUE(VectorsNear(P, NonUniform.InverseTransformVector(NonUniform.TransformVector(P)), 1e-12));
			EXPECT_TRUE(VectorsNear(P, NonUniform.InverseTransformPositionNoScale(NonUniform.TransformPositionNoScale(P)), 1e-12));
		}
	}

	TEST_F(TransformTest, ZeroScaleHasAZeroReciprocal)
	{
		// The reciprocal of 2 is 0.5, while 0 and the nearly zero -1e-9 both map to 0 instead of
		// an infinite or huge factor.
		EXPECT_EQ(FTransform::GetSafeScaleReciprocal(FVector(0.0, 2.0, -1e-9)), FVector(0.0, 0.5, 0.0));
		const FTransform Flat(FQuat::Identity, FVector::ZeroVector, FVector(1.0, 0.0, 1.0));
		// The Y coordinate was flattened and cannot be recovered, so the test asks only that no
		// NaN appears.
		EXPECT_FALSE(Flat.InverseTransformPosition(FVector(1.0, 1.0, 1.0)).ContainsNaN());
	}

	TEST_F(TransformTest, RelativeTransformRecomposes)
	{
		const FTransform Relative = A.GetRelativeTransform(B);
		// The relative transform goes on the left because it is applied before B.
		EXPECT_TRUE((Relative * B).Equals(A, 1e-9));
		EXPECT_TRUE(A.GetRelativeTransform(A).Equals(FTransform::Identity, 1e-12));
	}

	TEST_F(TransformTest, MatrixRoundTrip)
	{
		for (const FTransform& T : {A, NonUniform, FTransform(FRotator(5.0, 6.0, 7.0), FVector(1.0), FVector(-2.0, 1.0, 1.0))})
		{
			const FTransform Back(T.ToMatrixWithScale());
			// Matrices are compared, not the separate parts, because a mirrored scale can come
			// back with another axis flipped and a different rotation that together give the same
			// matrix.
			EXPECT_TRUE(Back.ToMatrixWithScale().Equals(T.ToMatrixWithScale(), 1e-9));
			EXPECT_TRUE(Back.IsRotationNormalized());
		}
		EXPECT_TRUE(A.ToMatrixNoScale().Equals(FTransform(A.GetRotation(), A.GetTranslation()).ToMatrixWithScale(), 1e-15));
	}

	TEST_F(TransformTest, RotationsTransform)
	{
		const FQuat Q = FRotator(0.0, 0.0, 30.0).Quaternion();
		// Quaternion products apply the right operand first, the opposite of FTransform products,
		// so Q acts before A's rotation.
		EXPECT_TRUE(A.TransformRotation(Q).Equals(A.GetRotation() * Q, 0.0));
		EXPECT_TRUE(A.InverseTransformRotation(A.TransformRotation(Q)).Equals(Q, 1e-12));
		EXPECT_TRUE(A.Rotator().Equals(FRotator(10.0, 45.0, -20.0), 1e-9));
	}

	TEST_F(TransformTest, MembersAreTheEngineLayout)
	{
		// Reflection addresses these by name and offset.
		FTransform T;
		// The members are written directly and read back through the getters, which ties both to
		// the same storage.
		T.Translation = FVector(1.0, 2.0, 3.0);
		T.Scale3D = FVector(4.0);
		T.Rotation = FRotator(0.0, 90.0, 0.0).Quaternion();
		EXPECT_EQ(T.GetLocation(), FVector(1.0, 2.0, 3.0));
		EXPECT_EQ(T.GetScale3D(), FVector(4.0));
		T.SetIdentity();
		EXPECT_TRUE(T.Equals(FTransform::Identity, 0.0));
	}
}
