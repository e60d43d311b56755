/*
 * Checks the shared, weak and never-null reference pointers by following two numbers: the shared
 * reference count and a counter that the test object raises in its destructor. Inner blocks end
 * the lives of owners at known points, so a count can be checked before and after. The counter is
 * declared outside those blocks because the destructor writes to it through a raw pointer. One
 * test copies and pins from several threads, and the last one expects misuse to end the process.
 */
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace
{
	struct FBase : TSharedFromThis<FBase>
	{
		explicit FBase(int32* InDestroyed = nullptr) : Destroyed(InDestroyed) {}
		// Virtual, because tests hold an FDerived through pointers to FBase.
		virtual ~FBase()
		{
			if (Destroyed)
			{
				++*Destroyed;
			}
		}
		int32* Destroyed;
		int32 Value = 1;
	};

	struct FDerived : FBase
	{
		using FBase::FBase;
		int32 Extra = 2;

		// The shared-from-this base is typed on FBase; SharedThis gives the reference back in the
		// type of the pointer passed to it.
		TSharedRef<FDerived> Self() { return SharedThis(this); }
	};
}

TEST(SharedPointerTest, LastOwnerDestroysTheObject)
{
	int32 Destroyed = 0;
	{
		TSharedPtr<FBase> First(new FBase(&Destroyed));
		EXPECT_EQ(First.GetSharedReferenceCount(), 1);
		{
			TSharedPtr<FBase> Second = First;
			EXPECT_EQ(First.GetSharedReferenceCount(), 2);
			EXPECT_FALSE(First.IsUnique());
		}
		EXPECT_TRUE(First.IsUnique());
		EXPECT_EQ(Destroyed, 0);
	}
	EXPECT_EQ(Destroyed, 1);
}

TEST(SharedPointerTest, MakeSharedAndReferences)
{
	int32 Destroyed = 0;
	TSharedRef<FBase> Ref = MakeShared<FBase>(&Destroyed);
	TSharedPtr<FBase> Ptr = Ref;
	EXPECT_EQ(Ptr.Get(), &Ref.Get());
	EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
	TSharedRef<FBase> Back = Ptr.ToSharedRef();
	EXPECT_EQ(Back.GetSharedReferenceCount(), 3);
	// Reset gives up only this pointer's share: the count goes from 3 to 2, with Ref and Back
	// still owning the object.
	Ptr.Reset();
	EXPECT_FALSE(Ptr.IsValid());
	EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
	EXPECT_EQ(Destroyed, 0);
}

TEST(SharedPointerTest, WeakPointerPinsWhileTheObjectLives)
{
	int32 Destroyed = 0;
	TWeakPtr<FBase> Weak;
	{
		TSharedRef<FBase> Owner = MakeShared<FBase>(&Destroyed);
		Weak = Owner;
		// Pinning adds a real owner for as long as Pinned lives. It ends with Owner at the closing
		// brace, so the weak pointer alone does not keep the object alive.
		TSharedPtr<FBase> Pinned = Weak.Pin();
		ASSERT_TRUE(Pinned.IsValid());
		EXPECT_EQ(Pinned.Get(), &Owner.Get());
		EXPECT_TRUE(Weak.IsValid());
	}
	EXPECT_EQ(Destroyed, 1);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(SharedPointerTest, SharedFromThisGivesTheOwningReference)
{
	// AsShared and Self below work only because a shared pointer has already taken ownership of
	// the object.
	TSharedPtr<FBase> Owner = MakeShareable(new FDerived());
	TSharedRef<FBase> FromThis = Owner->AsShared();
	EXPECT_EQ(&FromThis.Get(), Owner.Get());
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
	TSharedRef<FDerived> Derived = StaticCastSharedPtr<FDerived>(Owner)->Self();
	EXPECT_EQ(Derived->Extra, 2);
	// The three owners are Owner, FromThis and Derived.
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 3) << "the cast temporary has gone";
	EXPECT_TRUE(Owner->DoesSharedInstanceExist());
}

TEST(SharedPointerTest, CastsShareOwnership)
{
	int32 Destroyed = 0;
	TSharedPtr<FDerived> Derived;
	{
		TSharedPtr<FBase> Base = MakeShared<FDerived>(&Destroyed);
		// Derived is declared outside this block, so it is the one owner left when Base, Const and
		// Mutable end at the closing brace.
		Derived = StaticCastSharedPtr<FDerived>(Base);
		EXPECT_EQ(Derived->Extra, 2);
		EXPECT_EQ(Base.GetSharedReferenceCount(), 2);
		TSharedPtr<const FBase> Const = Base;
		TSharedPtr<FBase> Mutable = ConstCastSharedPtr<FBase>(Const);
		EXPECT_EQ(Mutable, Base);
	}
	EXPECT_EQ(Destroyed, 0) << "the cast result keeps the object alive";
	Derived.Reset();
	EXPECT_EQ(Destroyed, 1);
	EXPECT_FALSE(StaticCastSharedPtr<FDerived>(TSharedPtr<FBase>()).IsValid());
}

TEST(SharedPointerTest, CustomDeleterRunsOnce)
{
	int32 Deleted = 0;
	{
		// A custom deleter takes the place of the default delete, so it has to free the integer
		// itself. It runs once although two pointers, Owner and Copy, go away.
		TSharedPtr<int32> Owner = MakeShareable(new int32(4),
		                                        [&Deleted](int32* Pointer)
		                                        {
			                                        ++Deleted;
			                                        delete Pointer;
		                                        });
		TSharedPtr<int32> Copy = Owner;
	}
	EXPECT_EQ(Deleted, 1);
}

TEST(SharedPointerTest, NullPointersCompareAndHash)
{
	TSharedPtr<FBase> Null;
	EXPECT_TRUE(Null == nullptr);
	EXPECT_EQ(Null.GetSharedReferenceCount(), 0);
	// A typed null pointer passed to the constructor counts no owner either, just like a
	// default-constructed pointer.
	EXPECT_EQ(TSharedPtr<FBase>(static_cast<FBase*>(nullptr)).GetSharedReferenceCount(), 0);
	TSharedRef<FBase> A = MakeShared<FBase>();
	TSharedPtr<FBase> B = A;
	EXPECT_TRUE(B == A);
	// A pointer and a reference that compare equal must hash alike, or one could not find the
	// other in a hashed container.
	EXPECT_EQ(GetTypeHash(B), GetTypeHash(A));
}

TEST(SharedPointerTest, CountsStayExactAcrossThreads)
{
	int32 Destroyed = 0;
	TSharedRef<FBase> Shared = MakeShared<FBase>(&Destroyed);
	TWeakPtr<FBase> Weak = Shared;
	// The threads wait on this promise so that their loops overlap instead of running one after
	// another as they are created.
	std::promise<void> Start;
	std::shared_future<void> StartSignal = Start.get_future().share();
	std::vector<std::thread> Threads;
	for (int32 Thread = 0; Thread < 8; ++Thread)
	{
		// Each thread captures its own Shared, which keeps the object alive throughout the loop,
		// so Pin has no reason to fail.
		Threads.emplace_back(
		    [StartSignal, Shared, Weak]
		    {
			    StartSignal.wait();
			    for (int32 Iteration = 0; Iteration < 10000; ++Iteration)
			    {
				    TSharedPtr<FBase> Copy = Shared;
				    TSharedPtr<FBase> Pinned = Weak.Pin();
				    EXPECT_TRUE(Pinned.IsValid());
			    }
		    });
	}
	Start.set_value();
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	// Joined threads have destroyed their captures, so only the local Shared is left. A lost
	// update among the 8 x 10000 rounds would show up here as another count, or below as an early
	// destruction.
	EXPECT_EQ(Shared.GetSharedReferenceCount(), 1);
	EXPECT_EQ(Destroyed, 0);
}

TEST(SharedPointerDeathTest, MisuseIsFatal)
{
	EXPECT_DEATH(TSharedRef<FBase>(static_cast<FBase*>(nullptr)), "null pointer");
	EXPECT_DEATH((void)TSharedPtr<FBase>().ToSharedRef(), "null pointer");
	// An object on the stack has no owning shared pointer, so there is no reference for AsShared
	// to give.
	FBase Unowned;
	EXPECT_DEATH((void)Unowned.AsShared(), "no shared pointer owns");
}
