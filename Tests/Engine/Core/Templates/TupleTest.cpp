/*
 * Checks pairs, tuples and the swap, exchange and move helpers with small literal values, covering
 * element access, structured bindings, comparison and hashing.
 */
#include "Templates/Tuple.h"

#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

#include <string>

TEST(TupleTest, PairsHaveKeyAndValue)
{
	TPair<int32, std::string> Pair(3, "three");
	EXPECT_EQ(Pair.Key, 3);
	EXPECT_EQ(Pair.Value, "three");
	EXPECT_EQ(Pair.Get<0>(), 3);
	// Bound by reference, so writing to Value changes the pair itself.
	auto& [Key, Value] = Pair;
	Value = "changed";
	EXPECT_EQ(Pair.Value, "changed");
	EXPECT_EQ(Key, 3);
	// Equal keys leave the decision to the values, 2 < 3. On the next line the keys decide, 1 < 2,
	// although 9 is greater than 0.
	EXPECT_TRUE((TPair<int32, int32>(1, 2) < TPair<int32, int32>(1, 3)));
	EXPECT_TRUE((TPair<int32, int32>(1, 9) < TPair<int32, int32>(2, 0)));
	EXPECT_EQ(GetTypeHash(TPair<int32, int32>(1, 2)), GetTypeHash(TPair<int32, int32>(1, 2)));
	EXPECT_NE(GetTypeHash(TPair<int32, int32>(1, 2)), GetTypeHash(TPair<int32, int32>(2, 1)));
}

TEST(TupleTest, TuplesOfAnyLength)
{
	auto Tuple = MakeTuple(1, 2.5, std::string("x"));
	EXPECT_EQ(Tuple.Get<0>(), 1);
	EXPECT_DOUBLE_EQ(Tuple.Get<1>(), 2.5);
	EXPECT_EQ(Tuple.Get<2>(), "x");
	auto [A, B, C] = Tuple;
	EXPECT_EQ(A, 1);
	EXPECT_EQ(C, "x");
	EXPECT_EQ(Tuple, MakeTuple(1, 2.5, std::string("x")));
	EXPECT_NE(Tuple, MakeTuple(1, 2.5, std::string("y")));
	(void)B;
}

TEST(UnrealTemplateTest, SwapExchangeAndMoves)
{
	std::string A = "a";
	std::string B = "b";
	Swap(A, B);
	EXPECT_EQ(A, "b");
	EXPECT_EQ(B, "a");
	// Exchange stores the new value and returns the old one, so A holds "c" afterwards.
	EXPECT_EQ(Exchange(A, std::string("c")), "b");
	EXPECT_EQ(A, "c");
	std::string Moved = MoveTemp(A);
	EXPECT_EQ(Moved, "c");
	const std::string Constant = "k";
	std::string Copied = MoveTempIfPossible(Constant);
	EXPECT_EQ(Constant, "k") << "a constant is copied, not moved from";
	EXPECT_EQ(Copied, "k");
}
