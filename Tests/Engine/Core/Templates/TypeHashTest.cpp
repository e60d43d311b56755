/*
 * Checks that equal values hash alike and that different, neighbouring or reordered values do not
 * fall together.
 */
#include "Templates/TypeHash.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
	enum class EKingdom : uint8
	{
		Plantae,
		Fungi,
		Animalia
	};
}

TEST(TypeHashTest, EqualValuesHashAlikeAndNearValuesSpread)
{
	EXPECT_EQ(GetTypeHash(int32(5)), GetTypeHash(int32(5)));
	EXPECT_EQ(GetTypeHash(0.0f), GetTypeHash(-0.0f)) << "+0 and -0 compare equal";
	// Fungi is the second enumerator, so its underlying value is 1.
	EXPECT_EQ(GetTypeHash(EKingdom::Fungi), GetTypeHash(uint8(1)));
	EXPECT_NE(GetTypeHash(int64(1)), GetTypeHash(int64(1) << 32)) << "the high half takes part";

	int32 Storage[64];
	std::set<uint32> PointerHashes;
	for (int32& Element : Storage)
	{
		PointerHashes.insert(GetTypeHash(&Element));
	}
	// The 64 addresses lie four bytes apart, so their lowest two bits never differ; more than 8
	// distinct hashes are required.
	EXPECT_GT(PointerHashes.size(), 8u) << "adjacent pointers must not collapse onto a few hashes";
}

TEST(TypeHashTest, HashCombineDependsOnOrder)
{
	EXPECT_NE(HashCombine(1, 2), HashCombine(2, 1));
	EXPECT_NE(HashCombine(0, 0), HashCombine(0, 1));
	EXPECT_EQ(HashCombine(7, 9), HashCombine(7, 9));
	EXPECT_NE(HashCombineFast(1, 2), HashCombineFast(2, 1));
}
