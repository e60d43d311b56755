/*
 * Checks which objects a collection keeps, how it destroys the others, and what happens to the
 * pointers left behind. The fixture starts each test from a fresh collection, empty logs and one
 * rooted node. Tests link objects to that root, or leave them loose, then collect and look at weak
 * pointers and at the log of destroyed names. The later tests cover the garbage mark, death on a
 * skipped base call, and objects that are not yet ready to be finished.
 */
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/ReferenceCollector.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
	// Holds one object from outside the object system.
	class FTestReferencer : public FGCObject
	{
	public:
		// The collector asks each such object for its references. Reporting Held here is what
		// keeps it alive, since no property the collector could find by itself refers to it.
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
		FString GetReferencerName() const override { return TEXT("FTestReferencer"); }

		TObjectPtr<UObject> Held;
	};

	// One way to link, or not link, a target to the root, and whether the target must outlive a
	// collection.
	struct FReachabilityCase
	{
		const char* Label;
		// Links Target to the rooted Root (or not); returns what must be checked afterwards.
		std::function<void(UGcTestNode* Root, UGcTestNode* Target)> Link;
		bool bTargetSurvives;
		// Objects with this flag are kept by the collection even when nothing refers to them.
		EObjectFlags KeepFlags = RF_NoFlags;
	};
}

class GarbageCollectionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Collecting comes before the logs are emptied, because leftovers of an earlier test would
		// otherwise be logged as destroyed during this one.
		CollectGarbage();
		UGcTestNode::DestroyLog().Empty();
		UGcTestNode::FinishedBeforeBegin().Empty();
		UGcTestNode::NumFinished = 0;
		Root = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("Root"));
		// Nothing refers to Root, so it needs the root set to live. TearDown must take it out
		// again, or it would still hold its name when the next test makes a new Root.
		Root->AddToRoot();
	}

	void TearDown() override
	{
		Root->RemoveFromRoot();
		CollectGarbage();
	}

	// Looks up a name and touches no object, so it may be asked after the object is gone. Tests
	// give a distinct name to each object they ask about.
	static bool WasDestroyed(const FString& Name) { return UGcTestNode::DestroyLog().Contains(Name); }

	UGcTestNode* Root = nullptr;
};

class GarbageCollectionReachability : public GarbageCollectionTest, public ::testing::WithParamInterface<FReachabilityCase>
{
};

TEST_P(GarbageCollectionReachability, KeepsWhatIsReachableAndDestroysTheRest)
{
	const FReachabilityCase& Case = GetParam();
	UGcTestNode* Target = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("Target"));
	ASSERT_NE(Target, nullptr);
	// The weak pointer reports survival without causing it. Target itself must not be used after
	// the collection, as it may then point to freed memory.
	const TWeakObjectPtr<UGcTestNode> WeakTarget = Target;
	Case.Link(Root, Target);
	CollectGarbage(Case.KeepFlags);
	EXPECT_EQ(WeakTarget.IsValid(), Case.bTargetSurvives);
	EXPECT_EQ(WasDestroyed(TEXT("Target")), !Case.bTargetSurvives);
	EXPECT_FALSE(WasDestroyed(TEXT("Root")));
	if (UGcTestNode* Survivor = WeakTarget.Get())
	{
		// Undoes what a case's Link may have done, so that nothing but Root's links holds the
		// survivor and TearDown can collect it.
		Survivor->RemoveFromRoot();
		Survivor->ClearFlags(RF_Standalone);
	}
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GarbageCollectionReachability,
    ::testing::Values(
        FReachabilityCase{"Unreferenced", [](UGcTestNode*, UGcTestNode*) {}, false},
        FReachabilityCase{"Rooted", [](UGcTestNode*, UGcTestNode* Target) { Target->AddToRoot(); }, true},
        FReachabilityCase{"ThroughProperty", [](UGcTestNode* Root, UGcTestNode* Target) { Root->Next = Target; }, true},
        FReachabilityCase{"ThroughArray", [](UGcTestNode* Root, UGcTestNode* Target) { Root->Items.Add(Target); }, true},
        FReachabilityCase{"ThroughStruct", [](UGcTestNode* Root, UGcTestNode* Target) { Root->Holder.Ref = Target; }, true},
        FReachabilityCase{"ThroughAChain",
                          [](UGcTestNode* Root, UGcTestNode* Target)
                          {
	                          // Middle is held by Root's array alone and Target by Middle's struct
	                          // alone, so the collector has to follow two links of different
	                          // kinds.
	                          UGcTestNode* Middle = NewObject<UGcTestNode>();
	                          Root->Items.Add(Middle);
	                          Middle->Holder.Ref = Target;
                          },
                          true},
        FReachabilityCase{"ThroughAddReferencedObjects", [](UGcTestNode* Root, UGcTestNode* Target) { Root->Hidden = Target; }, true},
        FReachabilityCase{"AsTheOuterOfALiveObject",
                          [](UGcTestNode* Root, UGcTestNode* Target) { Root->Next = NewObject<UGcTestNode>(Target, TEXT("Inner")); }, true},
        FReachabilityCase{"WithKeepFlags", [](UGcTestNode*, UGcTestNode* Target) { Target->SetFlags(RF_Standalone); }, true, RF_Standalone},
        FReachabilityCase{"OnlyWeaklyReferenced", [](UGcTestNode* Root, UGcTestNode* Target) { Root->Weak = Target; }, false},
        FReachabilityCase{"OnlyBoundToADelegate",
                          [](UGcTestNode* Root, UGcTestNode* Target)
                          {
	                          // A delegate remembers the object it calls without holding it, so a
	                          // binding on the live Root does not save Target.
	                          FScriptDelegate Binding;
	                          Binding.BindUFunction(Target, TEXT("Receive"));
	                          Root->OnPing.AddUnique(Binding);
                          },
                          false},
        FReachabilityCase{"GarbageThoughReferenced",
                          [](UGcTestNode* Root, UGcTestNode* Target)
                          {
	                          // The garbage mark outweighs the reference: Target is destroyed
	                          // although Root still points to it.
	                          Root->Next = Target;
	                          Target->MarkAsGarbage();
                          },
                          false},
        FReachabilityCase{"InsideGarbage",
                          [](UGcTestNode* Root, UGcTestNode* Target)
                          {
	                          // Root refers to Inner, whose outer is garbage. Target refers to
	                          // Outer, but nothing refers to Target, and links count only from the
	                          // referrer to what it refers to.
	                          UGcTestNode* Outer = NewObject<UGcTestNode>();
	                          UGcTestNode* Inner = NewObject<UGcTestNode>(Outer);
	                          Root->Next = Inner;
	                          Target->Next = Outer;
	                          Outer->MarkAsGarbage();
                          },
                          false},
        FReachabilityCase{"InAnUnreachableCycle",
                          [](UGcTestNode*, UGcTestNode* Target)
                          {
	                          // Each of the two refers to the other, but no path leads to them
	                          // from the root. Counting references would keep both; following them
	                          // from the roots does not.
	                          UGcTestNode* Other = NewObject<UGcTestNode>();
	                          Target->Next = Other;
	                          Other->Next = Target;
                          },
                          false}),
    [](const ::testing::TestParamInfo<FReachabilityCase>& Info) { return std::string(Info.param.Label); });

TEST_F(GarbageCollectionTest, ReferencesToGarbageAreCleared)
{
	UGcTestNode* Doomed = NewObject<UGcTestNode>();
	Root->Next = Doomed;
	Root->Items.Add(Doomed);
	Root->Holder.Ref = Doomed;
	Doomed->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Doomed));
	CollectGarbage();
	// The property, the array element and the struct member each become null. The element is
	// cleared in place and not removed, so the array keeps its length of 1.
	EXPECT_EQ(Root->Next, nullptr);
	ASSERT_EQ(Root->Items.Num(), 1);
	EXPECT_EQ(Root->Items[0], nullptr);
	EXPECT_EQ(Root->Holder.Ref, nullptr);
}

TEST_F(GarbageCollectionTest, EveryUnreachableObjectBeginsDestroyingBeforeAnyIsFreed)
{
	UGcTestNode* First = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("First"));
	UGcTestNode* Second = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("Second"));
	First->Next = Second;
	const int32 Before = GUObjectArray.GetObjectArrayNumMinusAvailable();
	CollectGarbage();
	EXPECT_TRUE(WasDestroyed(TEXT("First")));
	EXPECT_TRUE(WasDestroyed(TEXT("Second")));
	// An entry above 0 would mean that some object was already finished when another one only
	// began. Keeping the phases apart lets BeginDestroy still reach other dying objects.
	for (int32 Finished : UGcTestNode::FinishedBeforeBegin())
	{
		EXPECT_EQ(Finished, 0);
	}
	// Every object that began its destruction in this collection has also finished it.
	EXPECT_EQ(UGcTestNode::NumFinished, UGcTestNode::DestroyLog().Num());
	// The bounds are not exact because the collection may also take unreferenced objects made
	// elsewhere.
	EXPECT_GE(GetNumObjectsDestroyedByLastCollection(), 2);
	EXPECT_LE(GUObjectArray.GetObjectArrayNumMinusAvailable(), Before - 2);
	EXPECT_EQ(FindObject<UGcTestNode>(GetTransientPackage(), TEXT("First")), nullptr);
	// The name is free again.
	EXPECT_NE(NewObject<UGcTestNode>(GetTransientPackage(), TEXT("First")), nullptr);
}

TEST_F(GarbageCollectionTest, RunsTheDestructorAClassDeclaresItself)
{
	// The counter is static and runs on across tests, so only the difference counts.
	const int32 Before = UOwnDestructorObject::NumDestructed;
	NewObject<UOwnDestructorObject>();
	CollectGarbage();
	EXPECT_EQ(UOwnDestructorObject::NumDestructed, Before + 1);
}

TEST_F(GarbageCollectionTest, WeakPointersForgetDestroyedObjects)
{
	UGcTestNode* Node = NewObject<UGcTestNode>();
	TWeakObjectPtr<UGcTestNode> Weak(Node);
	TWeakObjectPtr<UGcTestNode> Copy = Weak;
	EXPECT_EQ(Weak.Get(), Node);
	EXPECT_TRUE(Weak == Copy);
	EXPECT_FALSE(Weak.IsStale());
	Node->MarkAsGarbage();
	// The mark alone makes Get return null, before any collection. Passing true accepts marked
	// objects, and so still gives the node until it is really destroyed.
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(true), Node);
	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	// Stale means that it once pointed to an object that is now gone. A reset pointer below is
	// null but not stale.
	EXPECT_TRUE(Weak.IsStale());
	// A new object in the same slot is not the old one.
	UGcTestNode* Reused = NewObject<UGcTestNode>();
	EXPECT_EQ(Weak.Get(), nullptr);
	// A weak pointer holds a serial number besides the slot's index, so the two differ even if the
	// new object took over the same slot.
	EXPECT_NE(TWeakObjectPtr<UGcTestNode>(Reused).GetWeakObjectPtr(), Weak.GetWeakObjectPtr());
	Weak.Reset();
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_TRUE(Weak.IsExplicitlyNull());
}

TEST_F(GarbageCollectionTest, FGCObjectsHoldUntilTheyGo)
{
	UGcTestNode* Held = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("Held"));
	TWeakObjectPtr<UGcTestNode> Weak(Held);
	{
		// The inner scope sets how long the referencer lives. Once it is destroyed it no longer
		// reports Held, and the next collection takes the node.
		FTestReferencer Referencer;
		Referencer.Held = Held;
		CollectGarbage();
		EXPECT_TRUE(Weak.IsValid());
	}
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

// IsValid reads the object and a weak pointer reads the object array's slot: after each change of
// the garbage flag both must still agree.
TEST_F(GarbageCollectionTest, IsValidFollowsEveryChangeOfTheGarbageFlag)
{
	struct FGarbageCase
	{
		const char* Label;
		// The marks are applied in order and do not add up: after {true, true} a single clear
		// would be enough, and the last entry alone decides the result.
		TArray<bool> Marks; // true marks the object as garbage, false clears the mark
		bool bValid;
	};
	const FGarbageCase Cases[] = {
	    {"Untouched", {}, true},
	    {"Marked", {true}, false},
	    {"MarkedTwice", {true, true}, false},
	    {"MarkedThenCleared", {true, false}, true},
	    {"ClearedThenMarked", {false, true}, false},
	    {"MarkedClearedMarked", {true, false, true}, false},
	};
	for (const FGarbageCase& Case : Cases)
	{
		UGcTestNode* Node = NewObject<UGcTestNode>();
		TWeakObjectPtr<UGcTestNode> Weak(Node);
		for (const bool bMark : Case.Marks)
		{
			bMark ? Node->MarkAsGarbage() : Node->ClearGarbage();
		}
		EXPECT_EQ(IsValid(Node), Case.bValid) << Case.Label;
		EXPECT_EQ(Weak.IsValid(), Case.bValid) << Case.Label;
		// Passing true accepts a marked object. No collection runs inside the loop, so the node is
		// still there in each case.
		EXPECT_TRUE(Weak.IsValid(true)) << Case.Label;
	}
}

TEST_F(GarbageCollectionTest, RootedObjectsRefuseToBeGarbage)
{
	// The call has no effect on a rooted object, so Root stays valid and survives the collection.
	Root->MarkAsGarbage();
	EXPECT_TRUE(IsValid(Root));
	CollectGarbage();
	EXPECT_FALSE(WasDestroyed(TEXT("Root")));
}

TEST_F(GarbageCollectionTest, ReflectionObjectsAndDefaultsSurvive)
{
	CollectGarbage();
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestTypes.GcTestNode")), nullptr);
	// Passing false keeps the call from creating a default object, so a result that is not null
	// proves that the existing one survived.
	EXPECT_NE(UOwnerTestObject::StaticClass()->GetDefaultObject(false), nullptr);
	// The component belongs to the default object and has to survive together with it.
	EXPECT_NE(GetDefault<UOwnerTestObject>()->Component, nullptr);
	EXPECT_TRUE(IsValid(GetDefault<UOwnerTestObject>()->Component));
	EXPECT_NE(FindPackage(nullptr, TEXT("/Script/Example")), nullptr);
	EXPECT_NE(StaticEnum<ETestKind>(), nullptr);
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTestTypes.ETestKind")), StaticEnum<ETestKind>());
}

TEST(GarbageCollectionDeathTest, AnOverrideThatSkipsTheBaseBeginDestroyIsFatal)
{
	// Creating and collecting both happen inside the statement, so the faulty object exists only
	// in the child process and cannot stop the other tests.
	EXPECT_DEATH(
	    {
		    NewObject<UForgetfulObject>();
		    CollectGarbage();
	    },
	    "failed to route BeginDestroy");
}

namespace
{
	// One kind of purge, whether the wait makes the object ready, how often the wait must be
	// called, and whether the object is finished by the first collection.
	struct FPendingFinishCase
	{
		const char* Label;
		bool bFullPurge;
		bool bWaitReadies;
		int32 ExpectedWaits;
		bool bFinishedByThisCollection;
	};

	class GarbageCollectionPendingFinish : public GarbageCollectionTest, public ::testing::WithParamInterface<FPendingFinishCase>
	{
	protected:
		void TearDown() override
		{
			// The callback must go first: it refers to local variables of a test body that has
			// already returned, and the base TearDown runs a collection that could call it.
			SetPendingFinishDestroyWait(nullptr);
			GarbageCollectionTest::TearDown();
		}
	};
}

// An object not ready for FinishDestroy is finished only once ready: by the pending-destroy wait of
// a full purge, or by a later collection. A wait that readies nothing must not be repeated for ever.
TEST_P(GarbageCollectionPendingFinish, FinishesAnObjectOnlyOnceItIsReady)
{
	const FPendingFinishCase& Case = GetParam();
	UGcTestNode* Node = NewObject<UGcTestNode>(GetTransientPackage(), TEXT("Waiting"));
	// Set before the collection, this holds the node between BeginDestroy and FinishDestroy, so
	// its memory stays in place and the callback may still write to it.
	Node->bReadyToFinish = false;
	int32 Waits = 0;
	SetPendingFinishDestroyWait(
	    [&]()
	    {
		    ++Waits;
		    Node->bReadyToFinish = Case.bWaitReadies;
	    });

	CollectGarbage(RF_NoFlags, Case.bFullPurge);
	// BeginDestroy runs at once in each case; being unready delays only the finish.
	EXPECT_TRUE(WasDestroyed(TEXT("Waiting")));
	EXPECT_EQ(Waits, Case.ExpectedWaits);
	EXPECT_EQ(UGcTestNode::NumFinished, Case.bFinishedByThisCollection ? 1 : 0);

	if (!Case.bFinishedByThisCollection)
	{
		// The node was begun but not finished by the first collection. Now that it is ready, even
		// a collection without a full purge finishes it, and without any wait.
		SetPendingFinishDestroyWait(nullptr);
		Node->bReadyToFinish = true;
		CollectGarbage(RF_NoFlags, false);
		EXPECT_EQ(UGcTestNode::NumFinished, 1);
	}
}

// In the second case the wait leaves the node unready, so the purge calls it once and gives up. In
// the third the wait would help, but a partial purge never calls it, so the count stays 0.
INSTANTIATE_TEST_SUITE_P(Purges, GarbageCollectionPendingFinish,
                         ::testing::Values(FPendingFinishCase{"FullPurgeWaitsUntilReady", true, true, 1, true},
                                           FPendingFinishCase{"FullPurgeGivesUpWhenTheWaitReadiesNothing", true, false, 1, false},
                                           FPendingFinishCase{"PartialPurgeDoesNotWait", false, true, 0, false}),
                         [](const ::testing::TestParamInfo<FPendingFinishCase>& Info) { return std::string(Info.param.Label); });
