/*
 * Checks boxes, box-sphere bounds, planes and spheres with values small enough to work out by
 * hand. Results that involve no rotation are mostly compared exactly, while rotated ones get a
 * tolerance for rounding. Several cases sit exactly on a boundary to fix whether touching counts.
 */
#include "MathTestHelpers.h"

namespace
{
	TEST(BoxTest, GrowsFromInvalid)
	{
		FBox Box(ForceInit);
		EXPECT_FALSE(Box.IsValid);
		// The first point must set both corners outright; merging it with zero corners would leave
		// Min at the origin instead of (1, 2, 3).
		Box += FVector(1.0, 2.0, 3.0);
		EXPECT_TRUE(Box.IsValid);
		EXPECT_EQ(Box.Min, FVector(1.0, 2.0, 3.0));
		EXPECT_EQ(Box.Max, FVector(1.0, 2.0, 3.0));
		Box += FVector(-1.0, 5.0, 0.0);
		EXPECT_EQ(Box.Min, FVector(-1.0, 2.0, 0.0));
		EXPECT_EQ(Box.Max, FVector(1.0, 5.0, 3.0));
		// Adding an invalid box must change nothing, as it has no extent to contribute.
		Box += FBox(ForceInit);
		EXPECT_EQ(Box.Max, FVector(1.0, 5.0, 3.0));
	}

	TEST(BoxTest, CentreExtentAndInside)
	{
		const FBox Box(FVector(-2.0, 0.0, 4.0), FVector(2.0, 10.0, 6.0));
		EXPECT_EQ(Box.GetCenter(), FVector(0.0, 5.0, 5.0));
		EXPECT_EQ(Box.GetExtent(), FVector(2.0, 5.0, 1.0));
		EXPECT_TRUE(Box.IsInside(FVector(0.0, 5.0, 5.0)));
		// x = 2 lies on the face: IsInside is strict, while IsInsideOrOn accepts it.
		EXPECT_FALSE(Box.IsInside(FVector(2.0, 5.0, 5.0)));
		EXPECT_TRUE(Box.IsInsideOrOn(FVector(2.0, 5.0, 5.0)));
		EXPECT_EQ(Box.ExpandBy(1.0), FBox(FVector(-3.0, -1.0, 3.0), FVector(3.0, 11.0, 7.0)));
		// The point is 5 - 2 = 3 beyond the box in x, within it in y and 10 - 6 = 4 beyond in z,
		// so the squared distance is 9 + 16 = 25.
		EXPECT_DOUBLE_EQ(Box.ComputeSquaredDistanceToPoint(FVector(5.0, 5.0, 10.0)), 9.0 + 16.0);
	}

	TEST(BoxTest, TransformByRotationEnclosesTheCorners)
	{
		const FBox Box(FVector(-1.0, -1.0, -1.0), FVector(1.0, 1.0, 1.0));
		const FTransform Turn(FRotator(0.0, 45.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(2.0));
		const FBox Moved = Box.TransformBy(Turn);
		// Scaling by 2 puts the corners at 2 in x and y. A turn of 45 degrees carries them onto
		// the axes at 2 * sqrt(2), about 2.83, while z stays at 2.
		const double HalfDiagonal = 2.0 * UE_DOUBLE_SQRT_2;
		EXPECT_TRUE(VectorsNear(FVector(10.0 - HalfDiagonal, -HalfDiagonal, -2.0), Moved.Min, 1e-12));
		EXPECT_TRUE(VectorsNear(FVector(10.0 + HalfDiagonal, HalfDiagonal, 2.0), Moved.Max, 1e-12));
		EXPECT_FALSE(FBox(ForceInit).TransformBy(Turn).IsValid);
	}

	TEST(BoxTest, IntersectAndOverlap)
	{
		const FBox A(FVector(0.0), FVector(4.0));
		const FBox B(FVector(2.0, 3.0, -1.0), FVector(6.0, 5.0, 1.0));
		EXPECT_TRUE(A.Intersect(B));
		// The overlap takes the larger minimum and the smaller maximum on each axis, for example 0
		// and 1 in z.
		EXPECT_EQ(A.Overlap(B), FBox(FVector(2.0, 3.0, 0.0), FVector(4.0, 4.0, 1.0)));
		EXPECT_FALSE(A.Intersect(FBox(FVector(5.0), FVector(6.0))));
		EXPECT_FALSE(A.Overlap(FBox(FVector(5.0), FVector(6.0))).IsValid);
	}

	TEST(BoxSphereBoundsTest, FromBoxAndTransformed)
	{
		const FBoxSphereBounds Bounds(FBox(FVector(-1.0, -2.0, -2.0), FVector(1.0, 2.0, 2.0)));
		EXPECT_EQ(Bounds.Origin, FVector::ZeroVector);
		EXPECT_EQ(Bounds.BoxExtent, FVector(1.0, 2.0, 2.0));
		// The sphere reaches the box corners: sqrt(1 + 4 + 4) = 3.
		EXPECT_DOUBLE_EQ(Bounds.SphereRadius, 3.0);

		const FBoxSphereBounds Moved = Bounds.TransformBy(FTransform(FRotator(0.0, 90.0, 0.0), FVector(5.0, 0.0, 0.0), FVector(2.0)));
		EXPECT_TRUE(VectorsNear(FVector(5.0, 0.0, 0.0), Moved.Origin, 1e-12));
		// The doubled extent is (2, 4, 4), and the quarter turn about z swaps x and y. The radius
		// only scales, from 3 to 6.
		EXPECT_TRUE(VectorsNear(FVector(4.0, 2.0, 4.0), Moved.BoxExtent, 1e-12));
		EXPECT_NEAR(Moved.SphereRadius, 6.0, 1e-12);
	}

	TEST(PlaneTest, SignedDistanceAndTransform)
	{
		const FPlane Floor(FVector(0.0, 0.0, 5.0), FVector(0.0, 0.0, 1.0));
		EXPECT_DOUBLE_EQ(Floor.W, 5.0);
		// PlaneDot is the signed height above z = 5 along the normal: 8 - 5 = 3, and 1 - 5 = -4
		// below it.
		EXPECT_DOUBLE_EQ(Floor.PlaneDot(FVector(3.0, 3.0, 8.0)), 3.0);
		EXPECT_DOUBLE_EQ(Floor.PlaneDot(FVector(3.0, 3.0, 1.0)), -4.0);

		const FPlane ThroughPoints(FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0));
		EXPECT_TRUE(VectorsNear(FVector(0.0, 0.0, 1.0), ThroughPoints.GetNormal(), 1e-15));

		// Moved up by 10 and tipped onto its side, the plane must still contain the moved points.
		const FMatrix M = FRotationTranslationMatrix(FRotator(0.0, 0.0, 90.0), FVector(0.0, 0.0, 10.0));
		const FPlane Moved = Floor.TransformBy(M);
		for (const FVector& P : {FVector(0.0, 0.0, 5.0), FVector(4.0, -3.0, 5.0)})
		{
			EXPECT_NEAR(Moved.PlaneDot(M.TransformPosition(P)), 0.0, 1e-12);
		}
		// A point 2 above the floor must stay 2 away on the same side, which also checks that the
		// normal was not flipped.
		EXPECT_NEAR(Moved.PlaneDot(M.TransformPosition(FVector(0.0, 0.0, 7.0))), 2.0, 1e-12);
	}

	TEST(SphereTest, InsideAndIntersects)
	{
		const FSphere Sphere(FVector(0.0, 0.0, 0.0), 5.0);
		EXPECT_TRUE(Sphere.IsInside(FVector(3.0, 4.0, 0.0)));
		EXPECT_FALSE(Sphere.IsInside(FVector(3.0, 4.1, 0.0)));
		// A sphere is inside when centre distance plus its radius fits: 1 + 3 = 4 is within 5, but
		// 3 + 3 = 6 is not.
		EXPECT_TRUE(Sphere.IsInside(FSphere(FVector(1.0, 0.0, 0.0), 3.0)));
		EXPECT_FALSE(Sphere.IsInside(FSphere(FVector(3.0, 0.0, 0.0), 3.0)));
		// Touching counts, since 9 = 5 + 4.
		EXPECT_TRUE(Sphere.Intersects(FSphere(FVector(9.0, 0.0, 0.0), 4.0)));
		EXPECT_FALSE(Sphere.Intersects(FSphere(FVector(9.1, 0.0, 0.0), 4.0)));
	}
}
