/*
 * Tests single-target delegates: how each kind of binding calls its target, when a binding counts
 * as bound, and what copying does to it. Bindings to shared pointers and UObjects follow the life
 * of their object without owning it. Whether an object is alive and how a function is called by
 * name come from the replaceable functions in FDelegateObjectHooks, which several tests set
 * themselves. RecordCall and WriteOutput stand in for the reflected call and work directly on the
 * parameter block.
 */
#include "Delegates/Delegate.h"

#include "Containers/UnrealString.h"
#include "EnginePrinters.h"
#include "DelegateTestObjects.h"

#include <gtest/gtest.h>

#include <cstring>

DECLARE_DELEGATE_OneParam(FOnValue, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FTransform1, int32);
DECLARE_DELEGATE_TwoParams(FOnPair, int32, const FString&);

namespace
{
	// Lives for the whole process, so a test that uses it has to reset it first.
	int32 StaticTotal = 0;

	void AddToStatic(int32 Value)
	{
		StaticTotal += Value;
	}

	int32 NegateStatic(int32 Value)
	{
		return -Value;
	}

	using DelegateTest = FDelegateHooksFixture;
}

TEST_F(DelegateTest, UnboundUntilBound)
{
	FOnValue Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));
	EXPECT_FALSE(Delegate.GetHandle().IsValid());
	Delegate.BindLambda([](int32) {});
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_TRUE(Delegate.GetHandle().IsValid());
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
}

TEST_F(DelegateTest, EachBindingKindCallsItsTarget)
{
	FFakeObject Object;
	Spawn(&Object);
	TSharedRef<FFakeObject> Shared = MakeShared<FFakeObject>();
	StaticTotal = 0;
	int32 LambdaTotal = 0;

	FOnValue Lambda = FOnValue::CreateLambda([&LambdaTotal](int32 Value) { LambdaTotal += Value; });
	FOnValue Raw = FOnValue::CreateRaw(&Object, &FFakeObject::Add);
	FOnValue Static = FOnValue::CreateStatic(&AddToStatic);
	FOnValue SP = FOnValue::CreateSP(Shared, &FFakeObject::Add);
	FOnValue UObject = FOnValue::CreateUObject(&Object, &FFakeObject::Add);
	FOnValue SPFromThis;
	// Binds from a plain pointer to an object that Shared already owns.
	SPFromThis.BindSP(&Shared.Get(), &FFakeObject::Add);

	for (FOnValue* Delegate : {&Lambda, &Raw, &Static, &SP, &UObject, &SPFromThis})
	{
		ASSERT_TRUE(Delegate->IsBound());
		Delegate->Execute(3);
	}
	EXPECT_EQ(LambdaTotal, 3);
	EXPECT_EQ(StaticTotal, 3);
	// Two of the six delegates lead to this object, each adding 3.
	EXPECT_EQ(Object.Total, 6) << "the raw and the UObject bindings";
	EXPECT_EQ(Shared->Total, 6) << "both shared bindings";
}

TEST_F(DelegateTest, ReturnValuesAndConstMethods)
{
	const FFakeObject Object;
	Spawn(&Object);
	FTransform1 Doubler = FTransform1::CreateUObject(&Object, &FFakeObject::Doubled);
	EXPECT_EQ(Doubler.Execute(21), 42);
	FTransform1 Negate = FTransform1::CreateStatic(&NegateStatic);
	EXPECT_EQ(Negate.Execute(5), -5);
	FTransform1 Lambda = FTransform1::CreateLambda([](int32 Value) { return Value + 1; });
	EXPECT_EQ(Lambda.Execute(1), 2);
}

TEST_F(DelegateTest, PayloadFollowsTheCallArguments)
{
	FFakeObject Object;
	// The payload 10 is stored with the binding and passed after the call's own argument, so
	// AddTwo receives 4 and then 10.
	FOnValue Delegate = FOnValue::CreateRaw(&Object, &FFakeObject::AddTwo, 10);
	Delegate.Execute(4);
	EXPECT_EQ(Object.Total, 40);

	FString Seen;
	FOnValue WithText = FOnValue::CreateLambda([&Seen](int32 Value, const FString& Text) { Seen = FString::Printf(u"%s%d", *Text, Value); },
	                                           FString(u"n="));
	WithText.Execute(7);
	EXPECT_TRUE(Seen.Equals(u"n=7"));
}

TEST_F(DelegateTest, CopiesAreIndependentAndKeepTheHandle)
{
	int32 Calls = 0;
	FOnValue Original = FOnValue::CreateLambda([&Calls](int32) { ++Calls; });
	FOnValue Copy = Original;
	// The handle identifies the binding and not the delegate object, so a copy shares it, while a
	// separately created binding gets another.
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	Original.Unbind();
	ASSERT_TRUE(Copy.IsBound());
	Copy.Execute(0);
	EXPECT_EQ(Calls, 1);
	FOnValue Moved = MoveTemp(Copy);
	// Reads Copy after the move on purpose: moving must leave the source unbound.
	EXPECT_FALSE(Copy.IsBound());
	EXPECT_TRUE(Moved.IsBound());
	EXPECT_NE(FOnValue::CreateLambda([](int32) {}).GetHandle(), Moved.GetHandle());
}

TEST_F(DelegateTest, SharedBindingDoesNotKeepTheObjectAlive)
{
	FOnValue Delegate;
	{
		TSharedRef<FFakeObject> Shared = MakeShared<FFakeObject>();
		Delegate.BindSP(Shared, &FFakeObject::Add);
		EXPECT_TRUE(Delegate.IsBound());
		// The count of 1 belongs to the local reference alone. When the scope ends the object
		// dies, and the delegate must notice.
		EXPECT_EQ(Shared.GetSharedReferenceCount(), 1);
	}
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));
}

TEST_F(DelegateTest, UObjectBindingIsBoundOnlyWhileTheObjectLives)
{
	FFakeObject Object;
	Spawn(&Object);
	FOnValue Method = FOnValue::CreateUObject(&Object, &FFakeObject::Add);
	int32 WeakCalls = 0;
	FOnValue Weak = FOnValue::CreateWeakLambda(&Object, [&WeakCalls](int32) { ++WeakCalls; });
	EXPECT_TRUE(Method.ExecuteIfBound(1));
	EXPECT_TRUE(Weak.ExecuteIfBound(1));

	// Marks the object as dead for the hooks, while its memory stays valid until the test ends.
	// That is why its call count can still be read below.
	Destroy(&Object);
	EXPECT_FALSE(Method.IsBound());
	EXPECT_FALSE(Weak.IsBound());
	EXPECT_FALSE(Method.ExecuteIfBound(1));
	EXPECT_FALSE(Weak.ExecuteIfBound(1));
	EXPECT_EQ(Object.Calls, 1) << "no call reached the destroyed object";
	EXPECT_EQ(WeakCalls, 1);
	EXPECT_TRUE(Method.IsBoundToObject(&Object)) << "still tied to it, for RemoveAll";
}

namespace
{
	struct FRecordedCall
	{
		void* Object = nullptr;
		FName Function;
		int32 First = 0;
		FString Second;
		int32 Calls = 0;
	};

	// Shared between RecordCall and the test, which resets it before binding.
	FRecordedCall Recorded;

	/** Reads the block as the reflected parameter structure struct { int32; FString; int32 ReturnValue; }. */
	struct FPairParms
	{
		int32 First;
		FString Second;
		int32 ReturnValue;
	};

	void RecordCall(void* Object, FName Function, void* Params)
	{
		// The cast is right only if the delegate lays out its block as FPairParms does: arguments
		// in order, then the return value.
		FPairParms* Parms = static_cast<FPairParms*>(Params);
		Recorded.Object = Object;
		Recorded.Function = Function;
		Recorded.First = Parms->First;
		Recorded.Second = Parms->Second;
		++Recorded.Calls;
		// Written into the block, where the delegate picks it up: 5 plus the 4 letters of four
		// gives the 9 the test expects.
		Parms->ReturnValue = Parms->First + Parms->Second.Len();
	}

	/** struct { int32& Out; } as the reflected function sees it: the value lives in the block. */
	void WriteOutput(void*, FName, void* Params)
	{
		*static_cast<int32*>(Params) = 99;
	}
}

TEST_F(DelegateTest, UFunctionBindingPacksParametersLikeTheReflectedStructure)
{
	FFakeObject Object;
	Spawn(&Object);
	Recorded = FRecordedCall();
	FDelegateObjectHooks::CallFunctionByName = &RecordCall;

	using FNamedCall = TDelegate<int32(int32, const FString&)>;
	FNamedCall Delegate = FNamedCall::CreateUFunction(&Object, FName(u"OnPair"));
	ASSERT_TRUE(Delegate.IsBound());
	EXPECT_EQ(Delegate.Execute(5, FString(u"four")), 9) << "the return value is read back from the block";
	EXPECT_EQ(Recorded.Calls, 1);
	EXPECT_EQ(Recorded.Object, &Object);
	EXPECT_EQ(Recorded.Function, FName(u"OnPair"));
	EXPECT_EQ(Recorded.First, 5);
	EXPECT_TRUE(Recorded.Second.Equals(u"four"));

	Destroy(&Object);
	EXPECT_FALSE(Delegate.IsBound());
}

TEST_F(DelegateTest, UFunctionCopiesOutputParametersBack)
{
	FFakeObject Object;
	Spawn(&Object);
	FDelegateObjectHooks::CallFunctionByName = &WriteOutput;
	TDelegate<void(int32&)> Delegate;
	Delegate.BindUFunction(&Object, FName(u"Produce"));
	int32 Output = 0;
	// WriteOutput stores 99 in the block and not in Output, so the delegate has to copy the value
	// back after the call.
	Delegate.Execute(Output);
	EXPECT_EQ(Output, 99);
}

TEST_F(DelegateTest, UFunctionNeedsTheObjectSystem)
{
	FFakeObject Object;
	Spawn(&Object);
	FOnValue Delegate = FOnValue::CreateUFunction(&Object, FName(u"Anything"));
	EXPECT_FALSE(Delegate.IsBound()) << "nothing can call it before the object system installs its hook";

	FDelegateObjectHooks::CallFunctionByName = &WriteOutput;
	// Knows a single function name. The delegate bound to Anything therefore stays unbound
	// although a call hook is now installed, and a new one bound to Exists passes.
	FDelegateObjectHooks::HasFunction = [](const void*, FName Function) { return Function == FName(u"Exists"); };
	EXPECT_FALSE(Delegate.IsBound()) << "the object has no function of that name";
	EXPECT_TRUE(FOnValue::CreateUFunction(&Object, FName(u"Exists")).IsBound());
}

TEST(DelegateDefaultHooksTest, ObjectsCountAsAliveBeforeTheObjectSystemStarts)
{
	// Restores the default hooks, since this test does not use the fixture. The object is never
	// passed to Spawn and still counts as alive.
	FDelegateObjectHooks::Reset();
	FFakeObject Object;
	FOnValue Delegate = FOnValue::CreateUObject(&Object, &FFakeObject::Add);
	EXPECT_TRUE(Delegate.ExecuteIfBound(2));
	EXPECT_EQ(Object.Total, 2);
}

using DelegateDeathTest = FDelegateHooksFixture;

TEST_F(DelegateDeathTest, ExecutingAnUnboundDelegateIsFatal)
{
	FOnValue Delegate;
	EXPECT_DEATH(Delegate.Execute(1), "unbound delegate");
	FFakeObject Object;
	// Unlike in the test above, the fixture's hooks are in place here, and an object that was
	// never spawned is not alive to them.
	Delegate.BindUObject(&Object, &FFakeObject::Add);
	EXPECT_DEATH(Delegate.Execute(1), "unbound delegate") << "its object is not alive";
}
