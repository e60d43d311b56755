/*
 * Checks how a multicast delegate broadcasts and how its binding list behaves when it is edited,
 * above all by a bound lambda while a broadcast is running. Most tests bind lambdas that append an
 * id to the fixture's Order array, so one comparison shows which bindings ran and in what order.
 * The tests on bound objects rely on the inherited hooks instead, where Spawn and Destroy decide
 * whether an address counts as alive.
 */
#include "Delegates/Delegate.h"

#include "Containers/Array.h"
#include "EnginePrinters.h"
#include "DelegateTestObjects.h"

#include <gtest/gtest.h>

DECLARE_MULTICAST_DELEGATE_OneParam(FOnLight, float);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnTwo, int32, int32);

namespace
{
	class MulticastDelegateTest : public FDelegateHooksFixture
	{
	protected:
		FSimpleMulticastDelegate Event;
		TArray<int32> Order;

		// The lambda captures the fixture itself, so a copied delegate still records into the same
		// Order.
		FDelegateHandle AddRecorder(int32 Id)
		{
			return Event.AddLambda([this, Id]() { Order.Add(Id); });
		}
	};
}

TEST_F(MulticastDelegateTest, BroadcastCallsEachBindingInOrder)
{
	EXPECT_FALSE(Event.IsBound());
	Event.Broadcast();
	AddRecorder(1);
	AddRecorder(2);
	AddRecorder(3);
	EXPECT_TRUE(Event.IsBound());
	Event.Broadcast();
	EXPECT_EQ(Order, TArray<int32>({1, 2, 3}));
}

TEST_F(MulticastDelegateTest, RemoveByHandle)
{
	AddRecorder(1);
	const FDelegateHandle Second = AddRecorder(2);
	AddRecorder(3);
	EXPECT_TRUE(Event.Remove(Second));
	// A handle works for one removal only, and a default-constructed handle matches no binding, so
	// both calls must report false.
	EXPECT_FALSE(Event.Remove(Second));
	EXPECT_FALSE(Event.Remove(FDelegateHandle()));
	Event.Broadcast();
	EXPECT_EQ(Order, TArray<int32>({1, 3}));
}

TEST_F(MulticastDelegateTest, RemovingItselfDuringBroadcastIsSafe)
{
	// Declared before the binding and captured by reference, because the handle is known only once
	// AddLambda has returned.
	FDelegateHandle Self;
	int32 SelfCalls = 0;
	AddRecorder(1);
	Self = Event.AddLambda(
	    [this, &Self, &SelfCalls]()
	    {
		    ++SelfCalls;
		    Event.Remove(Self);
		    // This line reads the lambda's captures after its own removal, so the running binding
		    // must stay intact until it returns.
		    Order.Add(2);
	    });
	AddRecorder(3);
	Event.Broadcast();
	Event.Broadcast();
	EXPECT_EQ(SelfCalls, 1);
	EXPECT_EQ(Order, TArray<int32>({1, 2, 3, 1, 3}));
}

TEST_F(MulticastDelegateTest, RemovingALaterBindingDuringBroadcastSkipsIt)
{
	FDelegateHandle Later;
	Event.AddLambda([this, &Later]() { Event.Remove(Later); });
	Later = AddRecorder(9);
	AddRecorder(3);
	Event.Broadcast();
	EXPECT_EQ(Order, TArray<int32>({3}));
}

TEST_F(MulticastDelegateTest, BindingsAddedDuringBroadcastWaitForTheNextOne)
{
	bool bAdded = false;
	Event.AddLambda(
	    [this, &bAdded]()
	    {
		    Order.Add(1);
		    if (!bAdded)
		    {
			    bAdded = true;
			    // Enough additions to make the list reallocate under the running broadcast.
			    for (int32 Index = 0; Index < 40; ++Index)
			    {
				    AddRecorder(100 + Index);
			    }
		    }
	    });
	Event.Broadcast();
	EXPECT_EQ(Order, TArray<int32>({1}));
	Event.Broadcast();
	// One entry from the first broadcast, one from the second and the 40 additions give 42; index
	// 2 holds the first addition, 100 + 0.
	EXPECT_EQ(Order.Num(), 42);
	EXPECT_EQ(Order[2], 100);
}

TEST_F(MulticastDelegateTest, ClearDuringBroadcastStopsTheRest)
{
	Event.AddLambda([this]() { Event.Clear(); });
	AddRecorder(1);
	Event.Broadcast();
	EXPECT_TRUE(Order.IsEmpty());
	EXPECT_FALSE(Event.IsBound());
}

TEST_F(MulticastDelegateTest, RemoveAllTakesEveryBindingOfAnObject)
{
	FFakeObject Target;
	FFakeObject Other;
	Spawn(&Target);
	Spawn(&Other);
	FOnTwo Sum;
	Sum.AddRaw(&Target, &FFakeObject::AddTwo);
	Sum.AddUObject(&Target, &FFakeObject::AddTwo);
	Sum.AddWeakLambda(&Target, [](int32, int32) {});
	Sum.AddRaw(&Other, &FFakeObject::AddTwo);
	EXPECT_TRUE(Sum.IsBoundToObject(&Target));
	// Raw, object and weak-lambda bindings to Target all count, which gives 3. Other's binding
	// survives and adds 2 * 3 = 6.
	EXPECT_EQ(Sum.RemoveAll(&Target), 3);
	EXPECT_FALSE(Sum.IsBoundToObject(&Target));
	Sum.Broadcast(2, 3);
	EXPECT_EQ(Target.Calls, 0);
	EXPECT_EQ(Other.Total, 6);
}

TEST_F(MulticastDelegateTest, DestroyedObjectsAreSkipped)
{
	FFakeObject Alive;
	FFakeObject Doomed;
	Spawn(&Alive);
	Spawn(&Doomed);
	FOnTwo Sum;
	Sum.AddUObject(&Doomed, &FFakeObject::AddTwo);
	Sum.AddUObject(&Alive, &FFakeObject::AddTwo);
	Destroy(&Doomed);
	Sum.Broadcast(1, 1);
	EXPECT_EQ(Doomed.Calls, 0);
	EXPECT_EQ(Alive.Calls, 1);
	Destroy(&Alive);
	// Nothing was removed by hand: bindings whose objects are all dead must not count as bound.
	EXPECT_FALSE(Sum.IsBound());
}

TEST_F(MulticastDelegateTest, ArgumentsReachEveryBinding)
{
	FOnLight OnLight;
	TArray<float> Seen;
	OnLight.AddLambda([&Seen](float Value) { Seen.Add(Value); });
	OnLight.AddLambda([&Seen](float Value) { Seen.Add(Value * 2.0f); });
	FOnLight::FDelegate Single = FOnLight::FDelegate::CreateLambda([&Seen](float Value) { Seen.Add(-Value); });
	EXPECT_TRUE(OnLight.Add(Single).IsValid());
	EXPECT_FALSE(OnLight.Add(FOnLight::FDelegate()).IsValid()) << "an empty delegate adds nothing";
	OnLight.Broadcast(0.25f);
	EXPECT_EQ(Seen, TArray<float>({0.25f, 0.5f, -0.25f}));
}

TEST_F(MulticastDelegateTest, CopyTakesTheCurrentBindings)
{
	AddRecorder(1);
	FSimpleMulticastDelegate Copy = Event;
	AddRecorder(2);
	Copy.Broadcast();
	EXPECT_EQ(Order, TArray<int32>({1}));
}
