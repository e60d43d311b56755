/*
 * Checks single ownership by counting destructor runs while a pointer is moved, reset, released
 * and converted to its base type.
 */
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace
{
	struct FCounted
	{
		explicit FCounted(int32& InDestroyed) : Destroyed(InDestroyed) {}
		virtual ~FCounted() { ++Destroyed; }
		// A reference, so that several objects can add to one counter that outlives them.
		int32& Destroyed;
	};

	struct FDerivedCounted : FCounted
	{
		using FCounted::FCounted;
	};
}

TEST(UniquePtrTest, OwnsAndDeletesOnce)
{
	int32 Destroyed = 0;
	{
		TUniquePtr<FCounted> Owner = MakeUnique<FCounted>(Destroyed);
		EXPECT_TRUE(Owner.IsValid());
		TUniquePtr<FCounted> Moved = MoveTemp(Owner);
		EXPECT_FALSE(Owner.IsValid());
		EXPECT_TRUE(Moved.IsValid());
	}
	EXPECT_EQ(Destroyed, 1);
}

TEST(UniquePtrTest, ResetReleaseAndConversion)
{
	int32 Destroyed = 0;
	TUniquePtr<FCounted> Owner(new FDerivedCounted(Destroyed));
	Owner.Reset(new FCounted(Destroyed));
	EXPECT_EQ(Destroyed, 1);
	// Release gives up ownership without deleting, so the test must delete the object itself,
	// which takes the count from 1 to 2.
	FCounted* Raw = Owner.Release();
	EXPECT_EQ(Owner.Get(), nullptr);
	delete Raw;
	EXPECT_EQ(Destroyed, 2);

	TUniquePtr<FDerivedCounted> Derived = MakeUnique<FDerivedCounted>(Destroyed);
	// Moving converts to the base type; the virtual destructor makes the later delete through
	// FCounted valid.
	TUniquePtr<FCounted> Base = MoveTemp(Derived);
	Base = nullptr;
	EXPECT_EQ(Destroyed, 3);
}

TEST(UniquePtrTest, ArraysAreValueInitialised)
{
	TUniquePtr<int32[]> Numbers = MakeUnique<int32[]>(4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Numbers[Index], 0);
	}
}
