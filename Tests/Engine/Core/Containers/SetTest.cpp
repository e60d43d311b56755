#include "Containers/Set.h"

#include "Containers/UnrealString.h"
#include "../CoreTestPrinters.h"

#include <gtest/gtest.h>

TEST(SetTest, AddKeepsOneOfEachKey)
{
	TSet<FString> Tags;
	bool bAlreadyThere = true;
	Tags.Add(u"Biome.Forest", &bAlreadyThere);
	EXPECT_FALSE(bAlreadyThere);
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
	EXPECT_TRUE(A.Includes(TSet<int32>({1, 3})));
	EXPECT_FALSE(A.Includes(B));
}

TEST(SetTest, FindGivesTheStoredElement)
{
	TSet<int32> Numbers;
	for (int32 Value = 0; Value < 1000; ++Value)
	{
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
