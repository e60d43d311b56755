/*
 * Checks that an array view only points at storage owned by others: it reads and writes through,
 * slices without copying and refuses indices outside its own range.
 */
#include "Containers/ArrayView.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

namespace
{
	// Taking the view by value lets a TArray, a C array or a pointer with a length be passed
	// alike.
	int32 Sum(TConstArrayView<int32> Values)
	{
		int32 Total = 0;
		for (int32 Value : Values)
		{
			Total += Value;
		}
		return Total;
	}
}

TEST(ArrayViewTest, ViewsEachKindOfStorageWithoutCopying)
{
	TArray<int32> Array = {1, 2, 3};
	int32 CArray[] = {4, 5};
	EXPECT_EQ(Sum(Array), 6);
	EXPECT_EQ(Sum(CArray), 9);
	EXPECT_EQ(Sum(MakeArrayView(CArray + 1, 1)), 5);

	TArrayView<int32> Mutable = Array;
	Mutable[0] = 10;
	EXPECT_EQ(Array[0], 10) << "a view writes through to its array";
	EXPECT_EQ(Mutable.GetData(), Array.GetData());
}

TEST(ArrayViewTest, SliceFindAndCopyBack)
{
	const TArray<int32> Array = {1, 2, 3, 4, 5};
	const TConstArrayView<int32> View = MakeArrayView(Array);
	// Takes a start and a count: three elements from index 1, so 2, 3, 4. Indices in the slice
	// restart at 0, which puts 4 at index 2.
	const TConstArrayView<int32> Middle = View.Slice(1, 3);
	EXPECT_EQ(Middle.Num(), 3);
	EXPECT_EQ(Middle[0], 2);
	EXPECT_EQ(Middle.Last(), 4);
	EXPECT_EQ(Middle.Find(4), 2);
	EXPECT_FALSE(Middle.Contains(5));
	EXPECT_EQ(TArray<int32>(Middle), TArray<int32>({2, 3, 4}));
}

TEST(ArrayViewDeathTest, OutOfRangeIsFatal)
{
	const TArray<int32> Array = {1, 2};
	const TConstArrayView<int32> View = Array;
	EXPECT_DEATH((void)View[2], "out of bounds");
	// Two elements from index 1 would need an index 2.
	EXPECT_DEATH((void)View.Slice(1, 2), "out of bounds");
}
