/*
 * Looks up objects by full path, by name relative to an outer, and by short name, and walks them
 * by outer and by class. The fixture builds a small chain of nested objects before each test, and
 * the tests compare what the lookups return with those pointers. The objects are collected after
 * each test so the same names can be used again.
 */
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"

#include <gtest/gtest.h>

class FindObjectTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Package = CreatePackage(TEXT("/Game/FindTest"));
		// Each object is the outer of the next, giving the path /Game/FindTest.Asset:Inner.Deeper.
		// The classes alternate, so a lookup with the wrong class can be told from a missing name.
		Asset = NewObject<UGcTestNode>(Package, TEXT("Asset"));
		Inner = NewObject<UExampleObject>(Asset, TEXT("Inner"));
		Deeper = NewObject<UGcTestNode>(Inner, TEXT("Deeper"));
		ASSERT_NE(Deeper, nullptr);
	}

	// Nothing holds the objects: the next test makes them anew under the same names.
	void TearDown() override { CollectGarbage(); }

	UPackage* Package = nullptr;
	UGcTestNode* Asset = nullptr;
	UExampleObject* Inner = nullptr;
	UGcTestNode* Deeper = nullptr;
};

TEST_F(FindObjectTest, FullPathsAndRelativeNames)
{
	EXPECT_EQ(FindObject<UGcTestNode>(nullptr, TEXT("/Game/FindTest.Asset")), Asset);
	// A dot leads from the package to the asset, a colon to the first object inside it, and dots
	// again from there on.
	EXPECT_EQ(FindObject<UExampleObject>(nullptr, TEXT("/Game/FindTest.Asset:Inner")), Inner);
	EXPECT_EQ(FindObject<UGcTestNode>(nullptr, TEXT("/Game/FindTest.Asset:Inner.Deeper")), Deeper);
	EXPECT_EQ(FindObject<UGcTestNode>(Asset, TEXT("Inner.Deeper")), Deeper);
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Game/FindTest")), Package);
	// The form with a class name and quotes around the path is accepted too.
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("GcTestNode'/Game/FindTest.Asset'")), Asset);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Asset")), Asset);
}

TEST_F(FindObjectTest, MissesAndWrongClassesAreNull)
{
	// The object exists but has another class, so the result is null and not a pointer of the
	// wrong type.
	EXPECT_EQ(FindObject<UExampleObject>(nullptr, TEXT("/Game/FindTest.Asset")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/FindTest.Missing")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Nowhere.Asset")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/FindTest.Asset..Inner")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("")), nullptr);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("None")), nullptr);
	// The last argument asks for the exact class. The node is found as UGcTestNode but not as
	// UObject, although it derives from it.
	EXPECT_EQ(StaticFindObject(UGcTestNode::StaticClass(), nullptr, TEXT("/Game/FindTest.Asset"), true), Asset);
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, TEXT("/Game/FindTest.Asset"), true), nullptr);
}

TEST_F(FindObjectTest, FirstObjectByShortName)
{
	EXPECT_EQ(FindFirstObject<UClass>(TEXT("GcTestNode")), UGcTestNode::StaticClass());
	EXPECT_EQ(FindFirstObject<UExampleObject>(TEXT("Inner")), Inner);
	// The name Inner is in use, but by an object of another class.
	EXPECT_EQ(FindFirstObject<UGcTestNode>(TEXT("Inner")), nullptr);
	// A short name without an outer is looked up the same way.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("ExampleObject")), UExampleObject::StaticClass());
}

TEST_F(FindObjectTest, IteratorsAndOuters)
{
	TArray<UObject*> Nested;
	GetObjectsWithOuter(Asset, Nested);
	ASSERT_EQ(Nested.Num(), 2);
	EXPECT_TRUE(Nested.Contains(Inner));
	EXPECT_TRUE(Nested.Contains(Deeper));
	TArray<UObject*> Direct;
	// Passing false leaves out deeper levels, so only Inner remains and Deeper, which lies inside
	// it, does not count.
	GetObjectsWithOuter(Asset, Direct, false);
	ASSERT_EQ(Direct.Num(), 1);

	TArray<UObject*> Examples;
	GetObjectsOfClass(UExampleObject::StaticClass(), Examples);
	EXPECT_TRUE(Examples.Contains(Inner));
	// The class's default object is an instance of the class too, but it is left out unless asked
	// for.
	EXPECT_FALSE(Examples.Contains(UExampleObject::StaticClass()->GetDefaultObject()));

	int32 Seen = 0;
	bool bSawDeeper = false;
	for (TObjectIterator<UGcTestNode> It; It; ++It)
	{
		++Seen;
		bSawDeeper |= *It == Deeper;
		EXPECT_FALSE(It->HasAnyFlags(RF_ClassDefaultObject));
	}
	EXPECT_TRUE(bSawDeeper);
	int32 ForEach = 0;
	ForEachObjectOfClass(UGcTestNode::StaticClass(), [&ForEach](UObject*) { ++ForEach; });
	EXPECT_EQ(ForEach, Seen);
	int32 WithDefaults = 0;
	for (TObjectIterator<UGcTestNode> It(RF_NoFlags); It; ++It)
	{
		++WithDefaults;
	}
	// RF_NoFlags replaces the iterator's usual exclusions, so the default object of UGcTestNode is
	// now visited as well, which accounts for the one extra.
	EXPECT_EQ(WithDefaults, Seen + 1);
}
