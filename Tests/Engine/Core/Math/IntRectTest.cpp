/*
 * Checks integer rectangles and points. Rectangles are half-open: the minimum corner belongs to
 * them and the maximum does not, which is why width is a plain difference and rectangles sharing
 * an edge do not intersect.
 */
#include "MathTestHelpers.h"

namespace
{
	TEST(IntRectTest, SizeTable)
	{
		struct FCase
		{
			FIntRect Rect;
			int32 Width;
			int32 Height;
			int32 Area;
			bool bEmpty;
		};
		const FCase Cases[] = {
		    {FIntRect(0, 0, 16, 16), 16, 16, 256, false},
		    {FIntRect(4, 2, 10, 5), 6, 3, 18, false},
		    {FIntRect(-8, -4, 8, 4), 16, 8, 128, false},
		    {FIntRect(3, 3, 3, 9), 0, 6, 0, true},
		    {FIntRect(), 0, 0, 0, true},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(Case.Rect.Width(), Case.Width);
			EXPECT_EQ(Case.Rect.Height(), Case.Height);
			EXPECT_EQ(Case.Rect.Area(), Case.Area);
			EXPECT_EQ(Case.Rect.Size(), FIntPoint(Case.Width, Case.Height));
			EXPECT_EQ(Case.Rect.IsEmpty(), Case.bEmpty);
		}
	}

	TEST(IntRectTest, ContainsIncludesMinAndExcludesMax)
	{
		const FIntRect Rect(FIntPoint(2, 3), FIntPoint(6, 8));
		EXPECT_TRUE(Rect.Contains(FIntPoint(2, 3)));
		EXPECT_TRUE(Rect.Contains(FIntPoint(5, 7)));
		EXPECT_FALSE(Rect.Contains(FIntPoint(6, 7)));
		EXPECT_FALSE(Rect.Contains(FIntPoint(5, 8)));
		EXPECT_FALSE(Rect.Contains(FIntPoint(1, 5)));
	}

	TEST(IntRectTest, ClipUnionAndIntersect)
	{
		FIntRect Clipped(0, 0, 10, 10);
		Clipped.Clip(FIntRect(5, -5, 20, 5));
		// Clipping keeps the larger minimum and the smaller maximum, so x runs from 5 to 10 and y
		// from 0 to 5.
		EXPECT_EQ(Clipped, FIntRect(5, 0, 10, 5));

		FIntRect Missed(0, 0, 4, 4);
		Missed.Clip(FIntRect(10, 10, 12, 12));
		EXPECT_TRUE(Missed.IsEmpty());
		// A plain clip would run from 10 to 4 and give a width of -6, so a miss must collapse to a
		// size that is not negative.
		EXPECT_GE(Missed.Width(), 0);

		FIntRect United(0, 0, 2, 2);
		United.Union(FIntRect(5, -1, 6, 1));
		EXPECT_EQ(United, FIntRect(0, -1, 6, 2));

		EXPECT_TRUE(FIntRect(0, 0, 4, 4).Intersect(FIntRect(3, 3, 5, 5)));
		EXPECT_FALSE(FIntRect(0, 0, 4, 4).Intersect(FIntRect(4, 0, 8, 4)));
	}

	TEST(IntPointTest, ArithmeticAndConstants)
	{
		EXPECT_EQ(FIntPoint(3, -4) + FIntPoint(1, 1), FIntPoint(4, -3));
		// Integer division truncates towards zero, so -7 / 2 gives -3, not -4.
		EXPECT_EQ(FIntPoint(7, -7) / 2, FIntPoint(3, -3));
		EXPECT_EQ(FIntPoint(3, 4).Size(), 5);
		// The sum of squares is 20,000,000,000, far above the int32 limit, so it must be computed
		// in 64 bits.
		EXPECT_EQ(FIntPoint(100000, 100000).SizeSquared(), int64(20000000000));
		EXPECT_EQ(FIntPoint::ZeroValue, FIntPoint(0, 0));
		EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(-1, -1));
		// 17 / 8 rounds up to 3, while 16 / 8 is exact and stays 2.
		EXPECT_EQ(FIntPoint::DivideAndRoundUp(FIntPoint(17, 16), 8), FIntPoint(3, 2));
		EXPECT_EQ(sizeof(FIntPoint), 2 * sizeof(int32));
	}
}
