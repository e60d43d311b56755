/*
 * Exercises dynamic multicast and single delegates, the reflected property that adds bindings to
 * them, and plain delegates bound to objects. The fixture supplies three rooted nodes whose
 * Receive stores each amount, so the length and content of Received show who was called and with
 * what. Several tests destroy a node or change the bindings while a broadcast is running, to fix
 * what happens to stale entries and to the list being walked. Nodes made outside the fixture are
 * not rooted and must be used before any collection.
 */
#include "Example.h"
#include "Misc/OutputDeviceCapture.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

DECLARE_DELEGATE_OneParam(FPlainFloatDelegate, float);

class DynamicDelegateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Nodes[Index] = NewObject<UGcTestNode>();
			// Rooting keeps the nodes through collections that run inside a test. A test that
			// wants a node destroyed must take it off the root first.
			Nodes[Index]->AddToRoot();
			Alive[Index] = Nodes[Index];
		}
	}

	void TearDown() override
	{
		// Some tests destroy their nodes: only the weak pointers know which.
		for (const TWeakObjectPtr<UGcTestNode>& Node : Alive)
		{
			// Passing true also returns a node that is marked as garbage but not yet collected.
			// The raw pointers in Nodes can't be used here, as they may dangle after a collection.
			if (UGcTestNode* Live = Node.Get(true))
			{
				Live->RemoveFromRoot();
			}
		}
		CollectGarbage();
	}

	UGcTestNode* Nodes[3] = {};
	TWeakObjectPtr<UGcTestNode> Alive[3];
};

TEST_F(DynamicDelegateTest, AddDynamicBindsByTheFunctionsName)
{
	FOnExampleChanged OnChanged;
	OnChanged.AddDynamic(Nodes[0], &UGcTestNode::Receive);
	OnChanged.AddDynamic(Nodes[1], &UGcTestNode::Receive);
	// The same object and function as the first binding, so it is not added again and the count
	// stays at 2.
	OnChanged.AddDynamic(Nodes[0], &UGcTestNode::Receive);
	ASSERT_EQ(OnChanged.Num(), 2);
	EXPECT_EQ(OnChanged.GetInvocationList()[0].GetFunctionName(), FName(TEXT("Receive")));
	EXPECT_TRUE(OnChanged.IsAlreadyBound(Nodes[1], &UGcTestNode::Receive));
	EXPECT_FALSE(OnChanged.IsAlreadyBound(Nodes[2], &UGcTestNode::Receive));
	OnChanged.Broadcast(1.5f);
	ASSERT_EQ(Nodes[0]->Received.Num(), 1);
	EXPECT_EQ(Nodes[0]->Received[0], 1.5f);
	EXPECT_EQ(Nodes[1]->Received.Num(), 1);
	OnChanged.RemoveDynamic(Nodes[0], &UGcTestNode::Receive);
	OnChanged.Broadcast(2.f);
	EXPECT_EQ(Nodes[0]->Received.Num(), 1);
	EXPECT_EQ(Nodes[1]->Received.Num(), 2);
	// The macro keeps what follows the last "::", which is how AddDynamic gets a function name
	// from the method expression it is given.
	EXPECT_EQ(STATIC_FUNCTION_FNAME(TEXT("&UGcTestNode::Receive")), FName(TEXT("Receive")));
}

TEST_F(DynamicDelegateTest, BindingsRemovedDuringABroadcastDoNotDisturbIt)
{
	FOnExampleChanged OnChanged;
	for (UGcTestNode* Node : Nodes)
	{
		OnChanged.AddDynamic(Node, &UGcTestNode::Receive);
	}
	// The first handler removes itself and the last one, and adds a newcomer.
	UGcTestNode* Late = NewObject<UGcTestNode>();
	// The handler holds OnChanged by reference, so Nodes[0] must not receive anything once this
	// test's local delegate is gone.
	Nodes[0]->OnReceive = [&OnChanged, this, Late]()
	{
		OnChanged.RemoveDynamic(Nodes[0], &UGcTestNode::Receive);
		OnChanged.RemoveAll(Nodes[2]);
		OnChanged.AddDynamic(Late, &UGcTestNode::Receive);
	};
	OnChanged.Broadcast(1.f);
	EXPECT_EQ(Nodes[0]->Received.Num(), 1);
	EXPECT_EQ(Nodes[1]->Received.Num(), 1);
	// The list walked was the one at the start of the broadcast.
	EXPECT_EQ(Nodes[2]->Received.Num(), 1);
	// Late was added while the first broadcast was under way, so it has to wait for the next one.
	EXPECT_EQ(Late->Received.Num(), 0);

	// By now the list holds Nodes[1] and Late, so these two gain an amount and the removed nodes
	// stay at one.
	OnChanged.Broadcast(2.f);
	EXPECT_EQ(Nodes[0]->Received.Num(), 1);
	EXPECT_EQ(Nodes[1]->Received.Num(), 2);
	EXPECT_EQ(Nodes[2]->Received.Num(), 1);
	EXPECT_EQ(Late->Received.Num(), 1);
}

TEST_F(DynamicDelegateTest, DestroyedObjectsAreSkippedAndDropped)
{
	FOnExampleChanged OnChanged;
	OnChanged.AddDynamic(Nodes[0], &UGcTestNode::Receive);
	OnChanged.AddDynamic(Nodes[1], &UGcTestNode::Receive);
	Nodes[0]->RemoveFromRoot();
	// Marking is enough for a broadcast to pass the node over, even though its memory is still
	// there until the collection below.
	Nodes[0]->MarkAsGarbage();
	OnChanged.Broadcast(1.f);
	EXPECT_EQ(Nodes[1]->Received.Num(), 1);
	CollectGarbage();
	// The stale entry is still counted after the first broadcast and the collection. The broadcast
	// that follows drops it, taking the count from 2 to 1.
	EXPECT_EQ(OnChanged.Num(), 2);
	OnChanged.Broadcast(2.f);
	EXPECT_EQ(OnChanged.Num(), 1);
	EXPECT_EQ(Nodes[1]->Received.Num(), 2);
	EXPECT_TRUE(OnChanged.IsBound());
	OnChanged.Clear();
	EXPECT_FALSE(OnChanged.IsBound());
}

TEST_F(DynamicDelegateTest, SingleCastExecutesOnlyWhenBound)
{
	FTestSingleDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1.f));
	Delegate.BindDynamic(Nodes[0], &UGcTestNode::Receive);
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_TRUE(Delegate.IsBoundToObject(Nodes[0]));
	EXPECT_TRUE(Delegate.ExecuteIfBound(3.f));
	// Execute needs a bound delegate, whereas ExecuteIfBound returns false when there is none.
	// After both calls Received holds 3 and 4.
	Delegate.Execute(4.f);
	ASSERT_EQ(Nodes[0]->Received.Num(), 2);
	EXPECT_EQ(Nodes[0]->Received[1], 4.f);
	// A name the class does not have is not a binding.
	Delegate.BindUFunction(Nodes[0], TEXT("Missing"));
	// The failed bind has also replaced the earlier one to Receive, so nothing is called below.
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(5.f));
	// The delegate may still remember its object even though it does not count as bound. Unbind
	// clears that as well.
	Delegate.Unbind();
	EXPECT_EQ(Delegate.GetUObject(), nullptr);
}

TEST_F(DynamicDelegateTest, ReflectionBindsOnlyMatchingSignatures)
{
	UExampleObject* Example = NewObject<UExampleObject>();
	FMulticastDelegateProperty* Property = FindFProperty<FMulticastDelegateProperty>(UExampleObject::StaticClass(), TEXT("OnChanged"));
	ASSERT_NE(Property, nullptr);
	FScriptDelegate Matching;
	Matching.BindUFunction(Nodes[0], TEXT("Receive"));
	EXPECT_TRUE(Property->AddDelegate(Matching, Example));
	// Adding a binding that is already there reports success but leaves a single entry.
	EXPECT_TRUE(Property->AddDelegate(Matching, Example));
	EXPECT_EQ(Example->OnChanged.Num(), 1);

	FOutputDeviceCapture Capture;
	FScriptDelegate Mismatched;
	Mismatched.BindUFunction(Example, TEXT("Add"));
	EXPECT_FALSE(Property->AddDelegate(Mismatched, Example));
	FScriptDelegate Missing;
	Missing.BindUFunction(Nodes[1], TEXT("Nothing"));
	EXPECT_FALSE(Property->AddDelegate(Missing, Example));
	// One error for each refusal: a function whose signature does not match, and a name that the
	// node's class does not have.
	EXPECT_EQ(Capture.CountLines(FName(TEXT("LogProperty")), ELogVerbosity::Error), 2);
	EXPECT_EQ(Example->OnChanged.Num(), 1);

	Example->OnChanged.Broadcast(6.f);
	ASSERT_EQ(Nodes[0]->Received.Num(), 1);
	EXPECT_EQ(Nodes[0]->Received[0], 6.f);
	Property->RemoveDelegate(Matching, Example);
	EXPECT_FALSE(Example->OnChanged.IsBound());
}

TEST_F(DynamicDelegateTest, PlainDelegatesAskTheObjectSystemWhetherTheirObjectLives)
{
	FPlainFloatDelegate ByMethod;
	// One delegate holds a method pointer and the other a function name, yet both must notice when
	// the object dies.
	ByMethod.BindUObject(Nodes[0], &UGcTestNode::Receive);
	FPlainFloatDelegate ByName;
	ByName.BindUFunction(Nodes[0], TEXT("Receive"));
	EXPECT_TRUE(ByMethod.ExecuteIfBound(1.f));
	EXPECT_TRUE(ByName.ExecuteIfBound(2.f));
	ASSERT_EQ(Nodes[0]->Received.Num(), 2);
	EXPECT_EQ(Nodes[0]->Received[1], 2.f);

	Nodes[0]->RemoveFromRoot();
	// The node is only unrooted, not marked, so it goes simply because nothing refers to it:
	// neither delegate keeps its object alive. Nodes[0] dangles from here on, and only the
	// delegates may be asked.
	CollectGarbage();
	EXPECT_FALSE(ByMethod.IsBound());
	EXPECT_FALSE(ByName.IsBound());
	EXPECT_FALSE(ByMethod.ExecuteIfBound(3.f));
	EXPECT_FALSE(ByName.ExecuteIfBound(3.f));
}
