/*
 * Builds values nested 100000 levels deep and drops the last reference to them, which would
 * overflow the stack if each level were destroyed inside the destructor of its parent. The chains
 * are built from the inside out in loops, as arrays, as objects or as both in turn. Further tests
 * check that releasing a parent leaves children alone that someone else still holds.
 */
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <gtest/gtest.h>

// Far deeper than any call stack could follow one frame per level.
constexpr int32 HostileDepth = 100000;

namespace
{
	TSharedPtr<FJsonValue> WrapInArray(TSharedPtr<FJsonValue> Value)
	{
		TArray<TSharedPtr<FJsonValue>> Elements;
		Elements.Add(MoveTemp(Value));
		return MakeShared<FJsonValueArray>(MoveTemp(Elements));
	}

	TSharedPtr<FJsonValue> WrapInObject(TSharedPtr<FJsonValue> Value)
	{
		const TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
		Object->SetField(TEXT("Inner"), Value);
		// The second field means that teardown meets more than one child per level, not just a
		// plain chain.
		Object->SetNumberField(TEXT("Sibling"), 1);
		return MakeShared<FJsonValueObject>(Object);
	}

	TSharedPtr<FJsonValue> JsonArrayOfNumbers()
	{
		return MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueNumber>(2),
		                                                                  MakeShared<FJsonValueNumber>(3)});
	}

	// Follows the first element of each array in a loop, since recursion would fail at the depths
	// tested here. It stops at a non-array or an empty array, so [[1]] gives 2.
	int32 CountArrayDepth(const TSharedPtr<FJsonValue>& Value)
	{
		int32 Depth = 0;
		const FJsonValue* Current = Value.Get();
		const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		while (Current && Current->TryGetArray(Elements) && !Elements->IsEmpty())
		{
			Current = (*Elements)[0].Get();
			++Depth;
		}
		return Depth;
	}
}

TEST(JsonValueTeardown, DeepArraysAreReleasedWithoutRecursion)
{
	TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNumber>(1);
	for (int32 Level = 0; Level < HostileDepth; ++Level)
	{
		Value = WrapInArray(MoveTemp(Value));
	}
	// Proves that the full chain exists, as otherwise the release below could pass without having
	// anything deep to free.
	ASSERT_EQ(CountArrayDepth(Value), HostileDepth);
	Value.Reset();
	EXPECT_FALSE(Value.IsValid());
}

TEST(JsonValueTeardown, DeepObjectsAndMixedNestingAreReleasedWithoutRecursion)
{
	TSharedPtr<FJsonValue> Objects = MakeShared<FJsonValueNull>();
	TSharedPtr<FJsonValue> Mixed = MakeShared<FJsonValueNull>();
	for (int32 Level = 0; Level < HostileDepth; ++Level)
	{
		Objects = WrapInObject(MoveTemp(Objects));
		// Even levels add an array and odd levels an object, so teardown has to cross from one
		// container kind to the other at each step.
		Mixed = Level % 2 ? WrapInObject(MoveTemp(Mixed)) : WrapInArray(MoveTemp(Mixed));
	}
	Objects.Reset();
	Mixed.Reset();
	EXPECT_FALSE(Objects.IsValid() || Mixed.IsValid());
}

TEST(JsonValueTeardown, DeepTreeUnderATopLevelObjectIsReleasedWithoutRecursion)
{
	TSharedPtr<FJsonValue> Chain = MakeShared<FJsonValueNull>();
	for (int32 Level = 0; Level < HostileDepth; ++Level)
	{
		Chain = WrapInArray(MoveTemp(Chain));
	}
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	Document->SetField(TEXT("Chain"), Chain);
	// Document must be the only owner left, or resetting it would not free the chain.
	Chain.Reset();
	Document.Reset();
	EXPECT_FALSE(Document.IsValid());
}

TEST(JsonValueTeardown, SharedChildrenSurviveTheirParent)
{
	const TSharedPtr<FJsonValue> SharedArray = JsonArrayOfNumbers();
	const TSharedPtr<FJsonObject> SharedObject = MakeShared<FJsonObject>();
	SharedObject->SetNumberField(TEXT("Kept"), 42);
	{
		TArray<TSharedPtr<FJsonValue>> Elements;
		Elements.Add(SharedArray);
		Elements.Add(MakeShared<FJsonValueObject>(SharedObject));
		TSharedPtr<FJsonValue> Parent = WrapInArray(MakeShared<FJsonValueArray>(MoveTemp(Elements)));
		// Frees the wrapping arrays and the object value, but SharedArray and SharedObject are
		// still held outside this scope and must keep their contents.
		Parent.Reset();
	}
	EXPECT_EQ(SharedArray->AsArray().Num(), 3);
	EXPECT_EQ(SharedArray->AsArray()[2]->AsNumber(), 3.0);
	EXPECT_EQ(SharedObject->GetNumberField(TEXT("Kept")), 42.0);
}

TEST(JsonValueTeardown, ReassigningAFieldReleasesOnlyTheOldValue)
{
	FJsonObject Object;
	TSharedPtr<FJsonValue> Deep = MakeShared<FJsonValueNull>();
	for (int32 Level = 0; Level < HostileDepth; ++Level)
	{
		Deep = WrapInArray(MoveTemp(Deep));
	}
	Object.SetField(TEXT("Field"), Deep);
	Deep.Reset();
	// The key matches Field despite its case, so this assignment drops the last reference to the
	// deep chain.
	Object.SetNumberField(TEXT("field"), 5);
	EXPECT_EQ(Object.GetNumberField(TEXT("Field")), 5.0);
}
