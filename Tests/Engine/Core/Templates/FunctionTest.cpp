/*
 * Checks the owning wrappers TFunction and TUniqueFunction and the borrowing TFunctionRef by
 * storing callables in them and comparing what the calls return. Ownership is observed from
 * outside, through the use count of a captured shared pointer and through whether a wrapper tests
 * as empty after a move or a null assignment.
 */
#include "Templates/Function.h"

#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	int32 Triple(int32 Value)
	{
		return Value * 3;
	}

	struct FAdder
	{
		int32 Base = 10;
		int32 Add(int32 Value) const { return Base + Value; }
	};
}

TEST(FunctionTest, HoldsAnyCallable)
{
	TFunction<int32(int32)> Function = &Triple;
	EXPECT_EQ(Function(2), 6);
	int32 Captured = 5;
	// Assignment replaces the function pointer with a lambda of the same signature, which gives 2
	// + 5 = 7.
	Function = [Captured](int32 Value) { return Value + Captured; };
	EXPECT_EQ(Function(2), 7);
	// For a member function the object becomes the first argument: a default FAdder has Base 10,
	// so adding 1 gives 11.
	TFunction<int32(const FAdder&, int32)> Method = &FAdder::Add;
	EXPECT_EQ(Method(FAdder(), 1), 11);
	// A void signature accepts a callable that returns a value and drops the result.
	TFunction<void(int32)> Discard = [](int32 Value) { return Value; };
	Discard(1);
}

TEST(FunctionTest, CopiesAreIndependent)
{
	auto Counter = std::make_shared<int32>(0);
	TFunction<int32()> Original = [Counter]() { return ++*Counter; };
	TFunction<int32()> Copy = Original;
	// The three owners are Counter itself and the lambda held by each function. Both lambdas point
	// at one integer, so the calls below return 1 and then 2.
	EXPECT_EQ(Counter.use_count(), 3);
	EXPECT_EQ(Original(), 1);
	EXPECT_EQ(Copy(), 2) << "the copy shares what the lambda captured by value";
	// Clearing the function destroys its lambda and the captured pointer with it, so the count
	// falls from 3 to 2.
	Original = nullptr;
	EXPECT_FALSE(Original);
	EXPECT_EQ(Counter.use_count(), 2);
	TFunction<int32()> Moved = MoveTemp(Copy);
	EXPECT_FALSE(Copy);
	EXPECT_TRUE(Moved);
}

TEST(FunctionTest, EmptyStates)
{
	TFunction<void()> Empty;
	EXPECT_FALSE(Empty);
	TFunction<void()> FromNull = nullptr;
	EXPECT_FALSE(FromNull.IsSet());
	int32 (*NullFunction)(int32) = nullptr;
	TFunction<int32(int32)> FromNullPointer = NullFunction;
	EXPECT_FALSE(FromNullPointer) << "a null function pointer gives an empty function";
}

TEST(FunctionTest, UniqueFunctionOwnsMoveOnlyCaptures)
{
	// The captured unique pointer makes this lambda impossible to copy, so a copyable TFunction
	// could not hold it.
	TUniqueFunction<int32()> Function = [Owned = MakeUnique<int32>(9)]() { return *Owned; };
	EXPECT_EQ(Function(), 9);
	TUniqueFunction<int32()> Moved = MoveTemp(Function);
	EXPECT_FALSE(Function);
	EXPECT_EQ(Moved(), 9);
	TFunction<int32()> Copyable = []() { return 4; };
	TUniqueFunction<int32()> FromCopyable = Copyable;
	EXPECT_EQ(FromCopyable(), 4);
}

TEST(FunctionTest, FunctionRefCallsWithoutOwning)
{
	int32 Calls = 0;
	auto Lambda = [&Calls](int32 Value)
	{
		++Calls;
		return Value * 2;
	};
	auto Apply = [](TFunctionRef<int32(int32)> Callable, int32 Value) { return Callable(Value); };
	EXPECT_EQ(Apply(Lambda, 4), 8);
	// The reference does not extend the life of this temporary lambda; it works because the
	// temporary lasts until the whole expression ends.
	EXPECT_EQ(Apply([](int32 Value) { return -Value; }, 4), -4);
	EXPECT_EQ(Calls, 1);
}

TEST(FunctionTest, ReferenceArgumentsAreNotCopied)
{
	TFunction<void(int32&)> Increment = [](int32& Value) { ++Value; };
	// A wrapper that copied its argument would leave this at 1.
	int32 Value = 1;
	Increment(Value);
	EXPECT_EQ(Value, 2);
	TFunction<int32(TUniquePtr<int32>)> Take = [](TUniquePtr<int32> Owned) { return *Owned; };
	EXPECT_EQ(Take(MakeUnique<int32>(3)), 3);
}

TEST(FunctionDeathTest, CallingAnEmptyFunctionIsFatal)
{
	TFunction<void()> Empty;
	EXPECT_DEATH(Empty(), "unbound function");
	TUniqueFunction<void()> EmptyUnique;
	EXPECT_DEATH(EmptyUnique(), "unbound function");
}
