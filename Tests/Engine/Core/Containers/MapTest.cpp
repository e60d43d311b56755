/*
 * Checks TMap as a hash map that also remembers order: lookups go by key, while iteration and the
 * key and value arrays follow insertion until a sort rearranges them. Removals, sorts and growth
 * all change where pairs sit, so the tests look keys up again afterwards to show that the lookup
 * was kept in step.
 */
#include "Containers/Map.h"

#include "Containers/UnrealString.h"
#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	TArray<int32> KeysOf(const TMap<int32, FString>& Map)
	{
		TArray<int32> Keys;
		Map.GenerateKeyArray(Keys);
		return Keys;
	}
}

TEST(MapTest, AddFindAndReplace)
{
	TMap<FString, int32> Costs;
	EXPECT_EQ(Costs.Add(u"Root", 5), 5);
	Costs.Add(u"Stem", 7);
	EXPECT_EQ(Costs.Num(), 2);

	ASSERT_NE(Costs.Find(u"root"), nullptr) << "FString keys compare without case";
	EXPECT_EQ(*Costs.Find(u"ROOT"), 5);
	EXPECT_EQ(Costs.Find(u"Leaf"), nullptr);

	Costs.Add(u"Root", 9);
	EXPECT_EQ(Costs.Num(), 2) << "adding an existing key replaces its value";
	EXPECT_EQ(Costs.FindChecked(u"Root"), 9);
	// A missing key gives a default value, 0 here, without being added.
	EXPECT_EQ(Costs.FindRef(u"Leaf"), 0);
	EXPECT_TRUE(Costs.Contains(u"Stem"));
	EXPECT_FALSE(Costs.Contains(u"Leaf"));
}

TEST(MapTest, FindOrAddAddsAValueInitialisedValueOnce)
{
	TMap<int32, float> Values;
	// The new float must start at 0, not at leftover bytes, for two additions of 1.5 to make 3.
	Values.FindOrAdd(3) += 1.5f;
	Values.FindOrAdd(3) += 1.5f;
	EXPECT_EQ(Values.Num(), 1);
	EXPECT_FLOAT_EQ(Values[3], 3.0f);
	EXPECT_FLOAT_EQ(Values.FindOrAdd(4, 8.0f), 8.0f);
	// The second argument counts only when the key is new, so the stored 8 stays.
	EXPECT_FLOAT_EQ(Values.FindOrAdd(4, 2.0f), 8.0f);
	EXPECT_EQ(Values.Add(5), 0.0f);
}

TEST(MapTest, IterationFollowsInsertionOrderAndRemovalKeepsIt)
{
	TMap<int32, FString> Map;
	for (int32 Key : {50, 10, 40, 20, 30})
	{
		Map.Add(Key, FString::FromInt(Key));
	}
	EXPECT_EQ(KeysOf(Map), TArray<int32>({50, 10, 40, 20, 30}));
	EXPECT_EQ(Map.Remove(40), 1);
	EXPECT_EQ(Map.Remove(99), 0);
	EXPECT_EQ(KeysOf(Map), TArray<int32>({50, 10, 20, 30}));
	ASSERT_NE(Map.Find(30), nullptr) << "lookups still work after the indices shifted";
	EXPECT_TRUE(Map.Find(30)->Equals(u"30"));
	// A key that was removed and added again goes to the end, not back to its former place.
	Map.Add(40, u"again");
	EXPECT_EQ(KeysOf(Map), TArray<int32>({50, 10, 20, 30, 40}));

	int32 Visited = 0;
	for (const TPair<int32, FString>& Pair : Map)
	{
		EXPECT_TRUE(Pair.Key == 40 ? Pair.Value.Equals(u"again") : Pair.Value.Equals(FString::FromInt(Pair.Key)));
		++Visited;
	}
	EXPECT_EQ(Visited, 5);
}

TEST(MapTest, StructuredBindingsAndValueArrays)
{
	TMap<FString, int32> Map = {{u"a", 1}, {u"b", 2}};
	int32 Sum = 0;
	// The binding is by reference, so the multiplication changes the map itself, as the value
	// array shows.
	for (auto& [Key, Value] : Map)
	{
		Value *= 10;
		Sum += Value;
	}
	EXPECT_EQ(Sum, 30);
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, TArray<int32>({10, 20}));
	// Searches by value, and points at the key stored in the map.
	const FString* Key = Map.FindKey(20);
	ASSERT_NE(Key, nullptr);
	EXPECT_TRUE(Key->Equals(u"b"));
}

TEST(MapTest, IteratorRemovesWhileWalking)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, Key * Key);
	}
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 3 == 0)
		{
			It.RemoveCurrent();
		}
		else
		{
			// Kept pairs are changed in place during the same walk that removes the multiples of
			// 3: key 8 goes from 64 to -64.
			It.Value() = -It.Value();
		}
	}
	TArray<int32> Keys;
	Map.GetKeys(Keys);
	EXPECT_EQ(Keys, TArray<int32>({1, 2, 4, 5, 7, 8}));
	EXPECT_EQ(Map.FindRef(8), -64);
}

TEST(MapTest, ManyKeysSurviveRehashing)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 5000; ++Key)
	{
		// Spreads the keys out; the largest, 4999 * 7919 = 39587081, still fits an int32.
		Map.Add(Key * 7919, Key);
	}
	for (int32 Key = 0; Key < 5000; Key += 2)
	{
		Map.Remove(Key * 7919);
	}
	EXPECT_EQ(Map.Num(), 2500);
	for (int32 Key = 0; Key < 5000; ++Key)
	{
		const int32* Found = Map.Find(Key * 7919);
		if (Key % 2)
		{
			ASSERT_NE(Found, nullptr) << Key;
			EXPECT_EQ(*Found, Key);
		}
		else
		{
			EXPECT_EQ(Found, nullptr) << Key;
		}
	}
}

TEST(MapTest, RemoveAndCopyValueAndMoveOnlyValues)
{
	TMap<int32, std::unique_ptr<int32>> Owned;
	Owned.Add(1, std::make_unique<int32>(11));
	Owned.Emplace(2, std::make_unique<int32>(22));
	std::unique_ptr<int32> Taken;
	// Moves the value out to the caller, as a unique_ptr can't be copied, and drops the pair, so
	// the same call fails the second time.
	EXPECT_TRUE(Owned.RemoveAndCopyValue(1, Taken));
	EXPECT_EQ(*Taken, 11);
	EXPECT_FALSE(Owned.RemoveAndCopyValue(1, Taken));
	EXPECT_EQ(*Owned.FindAndRemoveChecked(2), 22);
	EXPECT_TRUE(Owned.IsEmpty());
}

TEST(MapTest, SortsAndCompares)
{
	TMap<int32, int32> Map = {{3, 1}, {1, 3}, {2, 2}};
	Map.KeySort(TLess<int32>());
	TArray<int32> Keys;
	Map.GenerateKeyArray(Keys);
	EXPECT_EQ(Keys, TArray<int32>({1, 2, 3}));
	EXPECT_EQ(Map.FindRef(3), 1) << "lookups follow the new order";
	Map.ValueSort(TLess<int32>());
	// Keys still holds the earlier result, so this also shows that the array is replaced, not
	// appended to.
	Map.GenerateKeyArray(Keys);
	EXPECT_EQ(Keys, TArray<int32>({3, 2, 1}));

	// Same pairs in another order; Different departs from it only in the value of key 2.
	const TMap<int32, int32> Same = {{1, 3}, {3, 1}, {2, 2}};
	EXPECT_TRUE(Map.OrderIndependentCompareEqual(Same));
	const TMap<int32, int32> Different = {{1, 3}, {3, 1}, {2, 5}};
	EXPECT_FALSE(Map.OrderIndependentCompareEqual(Different));
}

TEST(MapDeathTest, FindCheckedOfAMissingKeyIsFatal)
{
	TMap<int32, int32> Map;
	EXPECT_DEATH((void)Map.FindChecked(1), "key is not in the map");
}
