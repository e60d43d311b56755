/*
 * Checks the typed views of an object or class pointer: the cast functions, TSubclassOf and
 * TObjectPtr. Casts and TSubclassOf are tried with a child class, an unrelated class and the exact
 * class, since a mismatch must come back as null, except from CastChecked, which stops the
 * process. TObjectPtr is checked for layout as well as behaviour, because it has to be
 * interchangeable with a raw pointer in memory.
 */
#include "Example.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"

#include <gtest/gtest.h>

TEST(Cast, FollowsTheClassHierarchy)
{
	UObject* Derived = NewObject<UDerivedExampleObject>();
	UObject* Other = NewObject<UGcTestNode>();
	EXPECT_EQ(Cast<UExampleObject>(Derived), Derived);
	EXPECT_EQ(Cast<UDerivedExampleObject>(Derived), Derived);
	EXPECT_EQ(Cast<UExampleObject>(Other), nullptr);
	EXPECT_EQ(Cast<UExampleObject>(static_cast<UObject*>(nullptr)), nullptr);
	// ExactCast refuses a child where Cast accepts it: the object's class must be the very one
	// asked for.
	EXPECT_EQ(ExactCast<UExampleObject>(Derived), nullptr);
	EXPECT_EQ(ExactCast<UDerivedExampleObject>(Derived), Derived);
	EXPECT_EQ(CastChecked<UExampleObject>(Derived), Derived);
	TObjectPtr<UObject> Ptr = Derived;
	EXPECT_EQ(Cast<UExampleObject>(Ptr), Derived);
	EXPECT_TRUE(Derived->IsA<UExampleObject>());
	EXPECT_FALSE(Derived->IsA(nullptr));
}

TEST(CastDeathTest, CastCheckedStopsOnTheWrongClass)
{
	UObject* Other = NewObject<UGcTestNode>();
	// The statement runs in a child process, whose error output must match the text. The class
	// name appears there without its U prefix.
	EXPECT_DEATH(CastChecked<UExampleObject>(Other), "is not a ExampleObject");
}

TEST(SubclassOf, AcceptsOnlyTheClassAndItsChildren)
{
	TSubclassOf<UExampleObject> Class = UDerivedExampleObject::StaticClass();
	EXPECT_EQ(Class.Get(), UDerivedExampleObject::StaticClass());
	EXPECT_EQ(Class->GetDefaultObject(), UDerivedExampleObject::StaticClass()->GetDefaultObject());
	EXPECT_EQ(Class.GetDefaultObject(), GetDefault<UDerivedExampleObject>());
	// This compiles because a UClass pointer says nothing static about the class it describes. The
	// mismatch is found at run time and reads as null.
	Class = UGcTestNode::StaticClass();
	EXPECT_EQ(Class.Get(), nullptr);
	EXPECT_FALSE(Class);
	EXPECT_EQ(Class.GetDefaultObject(), nullptr);
	// A parent is refused too: UObject is above UExampleObject, not derived from it.
	TSubclassOf<UExampleObject> Base(UObject::StaticClass());
	EXPECT_EQ(Base.Get(), nullptr);
	TSubclassOf<UObject> Any = UGcTestNode::StaticClass();
	EXPECT_EQ(*Any, UGcTestNode::StaticClass());
	TSubclassOf<UExampleObject> Exact = UExampleObject::StaticClass();
	TSubclassOf<UObject> Widened = Exact;
	EXPECT_EQ(Widened.Get(), UExampleObject::StaticClass());
}

TEST(ObjectPtr, IsExactlyARawPointer)
{
	static_assert(sizeof(TObjectPtr<UObject>) == sizeof(UObject*));
	static_assert(alignof(TObjectPtr<UObject>) == alignof(UObject*));
	UGcTestNode* Node = NewObject<UGcTestNode>();
	TObjectPtr<UGcTestNode> Ptr = Node;
	// Reads the wrapper's own bytes as a pointer, which works only while the wrapper stores the
	// plain address with no tag or handle.
	EXPECT_EQ(*reinterpret_cast<UGcTestNode**>(&Ptr), Node);
	UObject* Raw = Ptr;
	EXPECT_EQ(Raw, Node);
	EXPECT_TRUE(Ptr == Node);
	EXPECT_EQ(&*Ptr, Node);
	EXPECT_TRUE(bool(Ptr));
	TObjectPtr<UObject> Widened = Ptr;
	EXPECT_TRUE(Widened == Ptr);
	Ptr = nullptr;
	EXPECT_FALSE(Ptr);
	EXPECT_TRUE(Ptr == nullptr);
	TObjectPtr<UObject> Default;
	EXPECT_EQ(Default.Get(), nullptr);
}
