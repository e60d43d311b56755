/*
 * Checks that lookups by name, by outer and by name alone agree with each other while objects are
 * made, renamed and destroyed. The fixture sets up two packages with a shared name in both, and
 * the tests then change one object and ask each lookup about it. What survives CollectGarbage
 * depends on the roots the fixture sets and on references from rooted objects. A test that
 * destroys a fixture object must null its pointer, as TearDown still uses the two Shared pointers.
 */
#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "TestObjects.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

// Two packages, each with a rooted object named Shared; the first also holds Solo, which
// nothing keeps alive.
class ObjectHashTest : public ::testing::Test
{
protected:
	// Packages and both Shared objects are rooted here. Solo is deliberately left out, so the
	// first CollectGarbage in a test destroys it unless that test roots it.
	void SetUp() override
	{
		First = CreatePackage(TEXT("/Game/HashFirst"));
		Second = CreatePackage(TEXT("/Game/HashSecond"));
		First->AddToRoot();
		Second->AddToRoot();
		FirstShared = NewObject<UGcTestNode>(First, TEXT("Shared"));
		SecondShared = NewObject<UGcTestNode>(Second, TEXT("Shared"));
		Solo = NewObject<UGcTestNode>(First, TEXT("Solo"));
		ASSERT_TRUE(FirstShared && SecondShared && Solo);
		FirstShared->AddToRoot();
		SecondShared->AddToRoot();
	}

	void TearDown() override
	{
		// A pointer is null here when a test has already unrooted its object and let it be
		// collected; the check keeps TearDown off it.
		for (UObject* Rooted : {static_cast<UObject*>(FirstShared), static_cast<UObject*>(SecondShared)})
		{
			if (Rooted)
			{
				Rooted->RemoveFromRoot();
			}
		}
		First->RemoveFromRoot();
		Second->RemoveFromRoot();
		// Destroying everything now frees the names, since the next SetUp makes Shared and Solo
		// again under the same packages and would otherwise be refused.
		CollectGarbage();
	}

	// The false argument limits the list to direct inners, leaving out objects nested deeper.
	static TArray<UObject*> InnersOf(const UObject* Outer)
	{
		TArray<UObject*> Inners;
		GetObjectsWithOuter(Outer, Inners, false);
		return Inners;
	}

	// Searching as UObject accepts an object of any class, so only the outer and the name decide
	// the result.
	static UObject* Find(UObject* Outer, const TCHAR* Name) { return StaticFindObjectFast(UObject::StaticClass(), Outer, FName(Name)); }

	UPackage* First = nullptr;
	UPackage* Second = nullptr;
	UGcTestNode* FirstShared = nullptr;
	UGcTestNode* SecondShared = nullptr;
	UGcTestNode* Solo = nullptr;
};

TEST_F(ObjectHashTest, TheSameNameUnderEachOuterIsAnotherObject)
{
	EXPECT_EQ(Find(First, TEXT("Shared")), FirstShared);
	EXPECT_EQ(Find(Second, TEXT("Shared")), SecondShared);
	EXPECT_EQ(Find(Second, TEXT("Solo")), nullptr);
	// A null outer does not mean any outer: it matches only objects that have none, and neither
	// Shared qualifies.
	EXPECT_EQ(Find(nullptr, TEXT("Shared")), nullptr);
	// Names compare without regard to case, so the lower-case spelling finds the same object.
	EXPECT_EQ(Find(First, TEXT("shared")), FirstShared);
	// The first of that name made is the one found without an outer.
	EXPECT_EQ(StaticFindFirstObject(UGcTestNode::StaticClass(), TEXT("Shared")), FirstShared);
}

TEST_F(ObjectHashTest, ANameIsFreeOnceItsObjectIsDestroyed)
{
	FOutputDeviceCapture Capture;
	EXPECT_EQ(NewObject<UGcTestNode>(First, TEXT("Solo")), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("already exists")));
	// The fixture pointer does not keep Solo alive, and it would dangle after the collection.
	Solo = nullptr;
	CollectGarbage();
	EXPECT_EQ(Find(First, TEXT("Solo")), nullptr);
	UGcTestNode* Again = NewObject<UGcTestNode>(First, TEXT("Solo"));
	ASSERT_NE(Again, nullptr);
	EXPECT_EQ(Find(First, TEXT("Solo")), Again);
	// Again was made last, so it comes after FirstShared; the list of inners follows the order of
	// creation.
	EXPECT_EQ(InnersOf(First), (TArray<UObject*>{FirstShared, Again}));
	// With the first Shared gone, the other is the first of that name.
	FirstShared->RemoveFromRoot();
	// Cleared because the object is about to be destroyed and TearDown would otherwise unroot it a
	// second time.
	FirstShared = nullptr;
	CollectGarbage();
	EXPECT_EQ(StaticFindFirstObject(UGcTestNode::StaticClass(), TEXT("Shared")), SecondShared);
}

// One rename request and the place where Solo must be found after it.
struct FRenameCase
{
	const char* Label;
	// Null passes no new name; in the OtherOuter row Solo then keeps the name it has.
	const TCHAR* NewName;
	bool bToSecond;
	// Where Solo is found afterwards, by outer and name; null for NewName when the name is made up.
	bool bInSecond;
	const TCHAR* FoundAs;
};

class ObjectRename : public ObjectHashTest, public ::testing::WithParamInterface<FRenameCase>
{
};

TEST_P(ObjectRename, MovesTheObjectInEveryTable)
{
	const FRenameCase& Case = GetParam();
	// A null outer leaves the object where it is, so the rows with bToSecond false stay in First.
	ASSERT_TRUE(Solo->Rename(Case.NewName, Case.bToSecond ? Second : nullptr));
	UPackage* Outer = Case.bInSecond ? Second : First;
	UPackage* Other = Case.bInSecond ? First : Second;
	EXPECT_EQ(Solo->GetOuter(), Outer);
	if (Case.FoundAs)
	{
		EXPECT_EQ(Solo->GetName(), Case.FoundAs);
	}
	EXPECT_EQ(Find(Outer, *Solo->GetName()), Solo);
	EXPECT_EQ(Find(Other, *Solo->GetName()), nullptr);
	// The old key must be gone after a real move. It is checked only when name or outer changed:
	// in the SameNameSameOuter row, First and Solo is still the current key and must find the
	// object.
	if (Solo->GetName() != TEXT("Solo") || Outer != First)
	{
		EXPECT_EQ(Find(First, TEXT("Solo")), nullptr);
	}
	EXPECT_TRUE(InnersOf(Outer).Contains(Solo));
	EXPECT_FALSE(InnersOf(Other).Contains(Solo));
	// The neighbours named Shared must still be found, so moving one entry may not disturb the
	// others.
	EXPECT_EQ(Find(First, TEXT("Shared")), FirstShared);
	EXPECT_EQ(Find(Second, TEXT("Shared")), SecondShared);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectRename,
                         ::testing::Values(FRenameCase{"NewName", TEXT("Renamed"), false, false, TEXT("Renamed")},
                                           FRenameCase{"OtherOuter", nullptr, true, true, TEXT("Solo")},
                                           FRenameCase{"NewNameAndOuter", TEXT("Moved"), true, true, TEXT("Moved")},
                                           // Shared is taken in the second package: a name is made up.
                                           FRenameCase{"KeptNameTakenThere", nullptr, true, true, nullptr},
                                           FRenameCase{"SameNameSameOuter", TEXT("Solo"), false, false, TEXT("Solo")}),
                         [](const ::testing::TestParamInfo<FRenameCase>& Info) { return std::string(Info.param.Label); });

TEST_F(ObjectHashTest, ATakenNameOrACycleIsRefusedAndChangesNothing)
{
	FOutputDeviceCapture Capture;
	EXPECT_FALSE(Solo->Rename(TEXT("Shared")));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("already has that name")));
	// An object cannot become its own outer, and First cannot move into Solo, which already lies
	// inside First. Either would close a loop in the outer chain.
	EXPECT_FALSE(Solo->Rename(TEXT("Solo"), Solo));
	EXPECT_FALSE(First->Rename(nullptr, Solo));
	EXPECT_FALSE(Solo->Rename(TEXT("")));
	// With REN_Test the call only answers whether the rename would work. It returns true here, and
	// the lines below confirm that name, outer and lookups stayed as they were.
	EXPECT_TRUE(Solo->Rename(TEXT("Probe"), nullptr, REN_Test));
	EXPECT_EQ(Solo->GetName(), TEXT("Solo"));
	EXPECT_EQ(Solo->GetOuter(), First);
	EXPECT_EQ(Find(First, TEXT("Solo")), Solo);
	EXPECT_EQ(Find(First, TEXT("Probe")), nullptr);
}

TEST_F(ObjectHashTest, RemovingSomeInnersKeepsTheOthersInOrder)
{
	// Holds the expected list in creation order, beginning with the two objects that SetUp put
	// into First.
	TArray<UObject*> Kept{FirstShared, Solo};
	for (int32 Index = 0; Index < 200; ++Index)
	{
		UGcTestNode* Node = NewObject<UGcTestNode>(First);
		if (Index % 3 == 0)
		{
			Kept.Add(Node);
			// Being in the Items of Solo is what keeps this node alive. Of the 200 nodes, those at
			// 0, 3, 6 and so on up to 198 are kept, which makes 67, and the other 133 are
			// collected.
			Solo->Items.Add(Node);
		}
	}
	// Solo must be rooted before the collection, or it would go and take the kept nodes with it.
	Solo->AddToRoot();
	CollectGarbage();
	EXPECT_EQ(InnersOf(First), Kept);
	// Undone so that the collection in TearDown can destroy Solo and its nodes.
	Solo->RemoveFromRoot();
}
