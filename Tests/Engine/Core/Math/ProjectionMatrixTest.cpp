/*
 * Checks projection matrices by sending view-space points through them and looking at the result
 * after the divide by W. Perspective and orthographic forms are tested with depth running from 0
 * to 1 and reversed, and the perspective ones also with an infinite far plane. The last test
 * extracts the six frustum planes from a perspective matrix and probes them with points inside and
 * outside the view. View space has depth on Z, so test points are written as (X, Y, depth).
 */
#include "MathTestHelpers.h"

namespace
{
	/** Clip-space position divided by W. */
	FVector Project(const FMatrix& M, const FVector& ViewPoint)
	{
		// W is not checked before the divide, so a perspective matrix must not be given a point at
		// depth 0.
		const FVector4 Clip = M.TransformFVector4(FVector4(ViewPoint, 1.0));
		return FVector(Clip.X / Clip.W, Clip.Y / Clip.W, Clip.Z / Clip.W);
	}

	const double HalfFOV = UE_DOUBLE_PI / 4.0; // 90 degrees across: the edge of view is where X equals depth

	TEST(ProjectionMatrixTest, PerspectiveMapsNearToZeroAndFarToOne)
	{
		const FPerspectiveMatrix M(HalfFOV, 200.0, 100.0, 10.0, 1000.0);
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 10.0)).Z, 0.0, 1e-12);
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 1000.0)).Z, 1.0, 1e-12);
		// The horizontal edge of the view, and the vertical edge narrowed by the 2:1 aspect ratio.
		EXPECT_NEAR(Project(M, FVector(50.0, 0.0, 50.0)).X, 1.0, 1e-12);
		EXPECT_NEAR(Project(M, FVector(0.0, 25.0, 50.0)).Y, 1.0, 1e-12);
		// W carries the view depth through unchanged; dividing by it is what shrinks distant
		// objects.
		EXPECT_DOUBLE_EQ(M.TransformFVector4(FVector4(1.0, 2.0, 37.0, 1.0)).W, 37.0);
	}

	TEST(ProjectionMatrixTest, PerspectiveWithSeparateFieldsOfView)
	{
		const FPerspectiveMatrix M(HalfFOV, UE_DOUBLE_PI / 6.0, 1.0, 1.0, 1.0, 100.0);
		EXPECT_NEAR(Project(M, FVector(10.0, 0.0, 10.0)).X, 1.0, 1e-12);
		// The vertical half angle is 30 degrees, so at depth 10 the edge of view lies at 10 *
		// tan(30), about 5.77.
		EXPECT_NEAR(Project(M, FVector(0.0, 10.0 * FMath::Tan(UE_DOUBLE_PI / 6.0), 10.0)).Y, 1.0, 1e-12);
	}

	TEST(ProjectionMatrixTest, InfiniteFarPlane)
	{
		const FPerspectiveMatrix M(HalfFOV, 100.0, 100.0, 10.0);
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 10.0)).Z, 0.0, 1e-12);
		// Depth tends to 1 as 1 - Near / Z; at 1e12 the gap is 1e-11, well within the tolerance.
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 1e12)).Z, 1.0, 1e-9);
	}

	TEST(ProjectionMatrixTest, ReversedZMapsNearToOneAndFarToZero)
	{
		const FReversedZPerspectiveMatrix M(HalfFOV, 200.0, 100.0, 10.0, 1000.0);
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 10.0)).Z, 1.0, 1e-12);
		EXPECT_NEAR(Project(M, FVector(0.0, 0.0, 1000.0)).Z, 0.0, 1e-12);
		EXPECT_NEAR(Project(M, FVector(50.0, 0.0, 50.0)).X, 1.0, 1e-12);

		const FReversedZPerspectiveMatrix Infinite(HalfFOV, 100.0, 100.0, 10.0);
		EXPECT_NEAR(Project(Infinite, FVector(0.0, 0.0, 10.0)).Z, 1.0, 1e-12);
		// Reversed depth with no far plane is simply Near / Z: 10 / 40 = 0.25.
		EXPECT_NEAR(Project(Infinite, FVector(0.0, 0.0, 40.0)).Z, 0.25, 1e-12);
	}

	TEST(ProjectionMatrixTest, OrthographicUsesHalfExtents)
	{
		// Depth is scaled by 0.001 with no offset, so 500 maps to 0.5. X and Y reach 1 at the
		// given 50 and 25, which are therefore half sizes.
		const FOrthoMatrix M(50.0, 25.0, 0.001, 0.0);
		EXPECT_TRUE(VectorsNear(FVector(1.0, -1.0, 0.5), Project(M, FVector(50.0, -25.0, 500.0)), 1e-12));
		const FReversedZOrthoMatrix R(50.0, 25.0, 0.001, 0.0);
		EXPECT_TRUE(VectorsNear(FVector(1.0, -1.0, 0.5), Project(R, FVector(50.0, -25.0, 500.0)), 1e-12));
		// The reversed form gives 1 - 0.5 = 0.5 at depth 500, the same as the plain one, so only
		// this check at depth 0 tells them apart.
		EXPECT_NEAR(Project(R, FVector(0.0, 0.0, 0.0)).Z, 1.0, 1e-12);
		// A zero size leaves that axis unscaled rather than dividing by zero.
		EXPECT_EQ(FOrthoMatrix(0.0, 0.0, 1.0, 0.0).M[0][0], 1.0);
	}
}

namespace
{
	TEST(ProjectionMatrixTest, FrustumPlanesBoundTheView)
	{
		const FPerspectiveMatrix M(UE_DOUBLE_PI / 4.0, 100.0, 100.0, 10.0, 1000.0);
		FPlane Planes[6];
		// ASSERT stops the test at the first missing plane, since the checks below read all six
		// entries.
		ASSERT_TRUE(M.GetFrustumNearPlane(Planes[0]));
		ASSERT_TRUE(M.GetFrustumFarPlane(Planes[1]));
		ASSERT_TRUE(M.GetFrustumLeftPlane(Planes[2]));
		ASSERT_TRUE(M.GetFrustumRightPlane(Planes[3]));
		ASSERT_TRUE(M.GetFrustumTopPlane(Planes[4]));
		ASSERT_TRUE(M.GetFrustumBottomPlane(Planes[5]));

		const FVector Inside(5.0, -5.0, 100.0);
		for (const FPlane& Plane : Planes)
		{
			// Normals point out of the view, so a point inside has a negative distance to all six
			// planes. Unit normals make PlaneDot a true distance.
			EXPECT_LT(Plane.PlaneDot(Inside), 0.0);
			EXPECT_NEAR(Plane.GetNormal().Size(), 1.0, 1e-12);
		}
		// Each outside point crosses exactly the plane it lies beyond, by the expected distance.
		EXPECT_NEAR(Planes[0].PlaneDot(FVector(0.0, 0.0, 4.0)), 6.0, 1e-12);
		// Depth 1100 is 100 units past the far plane at 1000.
		EXPECT_NEAR(Planes[1].PlaneDot(FVector(0.0, 0.0, 1100.0)), 100.0, 1e-9);
		// With a 45 degree half angle the edges at depth 50 lie at 50, so 60 is just outside on
		// each side.
		EXPECT_GT(Planes[2].PlaneDot(FVector(-60.0, 0.0, 50.0)), 0.0);
		EXPECT_GT(Planes[3].PlaneDot(FVector(60.0, 0.0, 50.0)), 0.0);
		EXPECT_GT(Planes[4].PlaneDot(FVector(0.0, 60.0, 50.0)), 0.0);
		EXPECT_GT(Planes[5].PlaneDot(FVector(0.0, -60.0, 50.0)), 0.0);
		// The point beyond the left edge is still on the inner side of the right plane, which
		// would catch the two being swapped.
		EXPECT_LT(Planes[3].PlaneDot(FVector(-60.0, 0.0, 50.0)), 0.0);

		FPlane Untouched(1.0, 2.0, 3.0, 4.0);
		// An all-zero matrix yields no usable normal: the getter must report failure and leave the
		// output plane as it was.
		EXPECT_FALSE(FMatrix().GetFrustumNearPlane(Untouched));
		EXPECT_EQ(Untouched, FPlane(1.0, 2.0, 3.0, 4.0));
	}
}
