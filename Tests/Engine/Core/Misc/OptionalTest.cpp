/*
 * Checks that TOptional tracks whether it holds a value through assignment, emplacement, copy,
 * move and reset, and that reading it while unset ends the process. Shared-pointer counts reveal
 * when a held value is destroyed.
 */
#include "Misc/Optional.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(OptionalTest, UnsetUntilGivenAValue)
{
	TOptional<int32> Value;
	EXPECT_FALSE(Value.IsSet());
	EXPECT_FALSE(static_cast<bool>(Value));
	EXPECT_EQ(Value.Get(7), 7);
	EXPECT_EQ(Value.GetPtrOrNull(), nullptr);

	Value = 3;
	ASSERT_TRUE(Value.IsSet());
	EXPECT_EQ(Value.GetValue(), 3);
	EXPECT_EQ(Value.Get(7), 3);
	EXPECT_EQ(*Value, 3);

	Value.Reset();
	EXPECT_FALSE(Value.IsSet());
}

TEST(OptionalTest, EmplaceDestroysThePreviousValue)
{
	auto Counter = std::make_shared<int32>(0);
	TOptional<std::shared_ptr<int32>> Holder;
	Holder.Emplace(Counter);
	// The two owners are Counter and the copy inside Holder. Replacing the held pointer must
	// destroy that copy, bringing the count back to 1.
	EXPECT_EQ(Counter.use_count(), 2);
	Holder.Emplace(std::make_shared<int32>(1));
	EXPECT_EQ(Counter.use_count(), 1);
	Holder.Reset();
	EXPECT_FALSE(Holder.IsSet());
}

TEST(OptionalTest, EmplaceFromItsOwnValue)
{
	TOptional<std::string> Text(std::string(50, 'q'));
	// The argument comes from the very string being replaced, so the new value must be built
	// before the old one is gone.
	Text.Emplace(Text.GetValue());
	EXPECT_EQ(Text.GetValue(), std::string(50, 'q'));
}

TEST(OptionalTest, CopyMoveAndCompare)
{
	TOptional<std::string> Source(std::string("value"));
	TOptional<std::string> Copy(Source);
	EXPECT_EQ(Copy, Source);
	TOptional<std::string> Moved(MoveTemp(Source));
	EXPECT_EQ(Moved.GetValue(), "value");
	TOptional<std::string> Empty;
	EXPECT_NE(Empty, Moved);
	EXPECT_EQ(Empty, TOptional<std::string>());
	Copy = Empty;
	EXPECT_FALSE(Copy.IsSet());
	TOptional<std::unique_ptr<int32>> Unique(std::make_unique<int32>(4));
	TOptional<std::unique_ptr<int32>> Taken = MoveTemp(Unique);
	EXPECT_EQ(**Taken, 4);
}

TEST(OptionalDeathTest, ReadingAnUnsetValueIsFatal)
{
	TOptional<int32> Value;
	EXPECT_DEATH((void)Value.GetValue(), "unset optional");
}
