/*
 * Checks that the memory functions return aligned, fully writable blocks and that copying, moving,
 * comparing and zeroing act on the right bytes.
 */
#include "HAL/UnrealMemory.h"

#include <gtest/gtest.h>

TEST(UnrealMemoryTest, MallocHonoursAlignmentForAnySize)
{
	for (uint32 Alignment : {1u, 8u, 16u, 64u, 256u})
	{
		for (SIZE_T Size : {SIZE_T(1), SIZE_T(3), SIZE_T(100), SIZE_T(4097)})
		{
			void* Block = FMemory::Malloc(Size, Alignment);
			ASSERT_NE(Block, nullptr) << Size << " bytes at " << Alignment;
			EXPECT_EQ(reinterpret_cast<UPTRINT>(Block) % Alignment, 0u);
			// Writes the whole requested size, so a block that is too small can show up under a
			// memory checker.
			FMemory::Memset(Block, 0xAB, Size);
			FMemory::Free(Block);
		}
	}
}

TEST(UnrealMemoryTest, CopiesAndZeroes)
{
	int32 Source[4] = {1, 2, 3, 4};
	int32 Dest[4] = {};
	FMemory::Memcpy(Dest, Source, sizeof(Source));
	EXPECT_EQ(FMemory::Memcmp(Dest, Source, sizeof(Source)), 0);
	// The ranges overlap: {1, 2, 3, 4} must become {1, 1, 2, 3}, where a naive forward copy could
	// smear the first value.
	FMemory::Memmove(Dest + 1, Dest, 3 * sizeof(int32));
	EXPECT_EQ(Dest[1], 1);
	EXPECT_EQ(Dest[3], 3);
	FMemory::Memzero(Dest);
	EXPECT_EQ(Dest[0] | Dest[1] | Dest[2] | Dest[3], 0);
	EXPECT_EQ(FMemory::Memcpy(nullptr, nullptr, 0), nullptr) << "a zero-length copy touches nothing";
}
