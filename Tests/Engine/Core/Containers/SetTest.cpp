/*
 * Exercises a set that holds one element per key, iterates in insertion order and leaves its other
 * elements where they are when one is removed. Each test fills its own set, so no state passes
 * between them. Array() serves as the check on order, Find and FindId as the check on lookup, and
 * the iterator tests remove elements in the middle of a loop.
 */
#include "Containers/Set.h"

#include "Containers/UnrealString.h"
#include "EnginePrinters.h"

#include <gtest/gtest.h>

TEST(SetTest, AddKeepsOneOfEachKey)
{
	TSet<FString> Tags;
	// Starts as true so that the first Add has to write false; an output left untouched would fail
	// the next check.
	bool bAlreadyThere = true;
	Tags.Add(u"Biome.Forest", &bAlreadyThere);
	EXPECT_FALSE(bAlreadyThere);
	// FString keys match without regard to case, so this finds the first entry. The count stays at
	// 1, but the stored spelling becomes the later one.
	Tags.Add(u"biome.forest", &bAlreadyThere);
	EXPECT_TRUE(bAlreadyThere);
	EXPECT_EQ(Tags.Num(), 1);
	EXPECT_TRUE(Tags.Array()[0].Equals(u"biome.forest")) << "an added element replaces its equal";
	EXPECT_TRUE(Tags.Contains(u"BIOME.FOREST"));
	EXPECT_EQ(Tags.Remove(u"Biome.Forest"), 1);
	EXPECT_TRUE(Tags.IsEmpty());
}

TEST(SetTest, IterationOrderIsInsertionOrder)
{
	TSet<int32> Numbers = {5, 3, 8, 1};
	Numbers.Remove(3);
	// The returning 3 goes to the end and not into its old position: {5, 8, 1} becomes {5, 8, 1,
	// 3}.
	Numbers.Add(3);
	EXPECT_EQ(Numbers.Array(), TArray<int32>({5, 8, 1, 3}));
	for (auto It = Numbers.CreateIterator(); It; ++It)
	{
		if (*It > 4)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Numbers.Array(), TArray<int32>({1, 3}));
}

TEST(SetTest, Algebra)
{
	const TSet<int32> A = {1, 2, 3};
	const TSet<int32> B = {2, 3, 4};
	EXPECT_EQ(A.Union(B).Array(), TArray<int32>({1, 2, 3, 4}));
	EXPECT_EQ(A.Intersect(B).Array(), TArray<int32>({2, 3}));
	EXPECT_EQ(A.Difference(B).Array(), TArray<int32>({1}));
	// Asks whether the argument is a subset: 1 and 3 are both in A, while B fails because of its
	// 4.
	EXPECT_TRUE(A.Includes(TSet<int32>({1, 3})));
	EXPECT_FALSE(A.Includes(B));
}

TEST(SetTest, FindGivesTheStoredElement)
{
	TSet<int32> Numbers;
	for (int32 Value = 0; Value < 1000; ++Value)
	{
		// Only multiples of 3 go in, so 300 and 600 are hits and their neighbours 301 and 601 are
		// misses.
		Numbers.Add(Value * 3);
	}
	const int32* Found = Numbers.Find(300);
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(*Found, 300);
	EXPECT_EQ(Numbers.Find(301), nullptr);
	const FSetElementId Id = Numbers.FindId(600);
	ASSERT_TRUE(Id.IsValidId());
	EXPECT_EQ(Numbers[Id], 600);
	EXPECT_FALSE(Numbers.FindId(601).IsValidId());
}

TEST(SetTest, RemovalKeepsOtherElementsInPlace)
{
	TSet<int32> Numbers = {1, 2, 3, 4};
	const int32* Three = Numbers.Find(3);
	Numbers.Remove(2);
	EXPECT_EQ(Numbers.Find(3), Three) << "removing one element does not move another";
	int32 Visited = 0;
	for (const int32 Value : Numbers)
	{
		// Removing during range-for is safe: removal leaves a hole that iteration skips.
		Numbers.Remove(Value == 1 ? 4 : -1);
		++Visited;
	}
	EXPECT_EQ(Visited, 2) << "1 and 3; 4 went before its turn";
	EXPECT_EQ(Numbers.Array(), TArray<int32>({1, 3}));
}

TEST(SetTest, ChurnKeepsInsertionOrderAndFindsEverything)
{
	TSet<int32> Numbers;
	TArray<int32> Expected;
	for (int32 Round = 0; Round < 50; ++Round)
	{
		for (int32 Offset = 0; Offset < 20; ++Offset)
		{
			Numbers.Add(Round * 100 + Offset);
			Expected.Add(Round * 100 + Offset);
		}
		// Remove most of what was there, so holes pile up and get squeezed out by later adds.
		for (int32 Index = Expected.Num() - 1; Index >= 0; --Index)
		{
			// Walking from the last index down means RemoveAt shifts only entries that were
			// already checked.
			if (Expected[Index] % 3 != 0)
			{
				EXPECT_EQ(Numbers.Remove(Expected[Index]), 1);
				Expected.RemoveAt(Index);
			}
		}
	}
	EXPECT_EQ(Numbers.Num(), Expected.Num());
	EXPECT_EQ(Numbers.Array(), Expected);
	for (const int32 Value : Expected)
	{
		EXPECT_TRUE(Numbers.Contains(Value)) << Value;
	}
	// Leaves a hole at the front just before sorting. Expected is ascending, so its last value,
	// 4917, must come first in descending order, and lookup must still work after the move.
	Numbers.Remove(Expected[0]);
	Numbers.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Numbers.Array()[0], Expected.Last());
	EXPECT_TRUE(Numbers.Contains(Expected.Last()));
}

TEST(SetTest, EmptySetIterationAndIds)
{
	TSet<int32> Numbers;
	EXPECT_FALSE(Numbers.CreateIterator());
	EXPECT_FALSE(Numbers.begin() != Numbers.end());
	Numbers.Add(1);
	const FSetElementId Id = Numbers.FindId(1);
	Numbers.Remove(Id);
	EXPECT_FALSE(Numbers.IsValidId(Id));
	EXPECT_TRUE(Numbers.IsEmpty());
}

TEST(SetDeathTest, StaleIdsAreFatal)
{
	TSet<int32> Numbers = {1, 2};
	const FSetElementId Id = Numbers.FindId(1);
	Numbers.Remove(1);
	EXPECT_DEATH((void)Numbers[Id], "does not name an element");
}
