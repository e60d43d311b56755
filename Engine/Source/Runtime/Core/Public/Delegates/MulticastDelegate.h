#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/UnrealTemplate.h"

template <typename FuncType>
class TMulticastDelegate;

/**
 * A list of targets called in the order they were added by Broadcast. Targets may add or remove
 * bindings while a broadcast runs: one removed before its turn is not called, and one added
 * during the broadcast is first called by the next one. Bindings whose object has gone are
 * skipped. Not thread-safe: use it from one thread.
 */
template <typename... ArgTypes>
class TMulticastDelegate<void(ArgTypes...)>
{
public:
	using FDelegate = TDelegate<void(ArgTypes...)>;

	TMulticastDelegate() = default;

	TMulticastDelegate(const TMulticastDelegate& Other) : Entries(Other.LiveEntries()) {}

	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			TArray<FEntry> Copy = Other.LiveEntries();
			Clear();
			for (FEntry& Entry : Copy)
			{
				Entries.Add(MoveTemp(Entry));
			}
		}
		return *this;
	}

	/** Adds a binding; an empty delegate adds nothing and gives an invalid handle. */
	FDelegateHandle Add(FDelegate Delegate)
	{
		const FDelegateHandle Handle = Delegate.GetHandle();
		if (Handle.IsValid())
		{
			Entries.Add(FEntry{MoveTemp(Delegate), false});
		}
		return Handle;
	}

	template <typename... BindArgTypes>
	FDelegateHandle AddLambda(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateLambda(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddStatic(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateStatic(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddRaw(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateRaw(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddSP(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSP(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddThreadSafeSP(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateThreadSafeSP(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddUObject(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateUObject(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddUFunction(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateUFunction(Forward<BindArgTypes>(Args)...));
	}
	template <typename... BindArgTypes>
	FDelegateHandle AddWeakLambda(BindArgTypes&&... Args)
	{
		return Add(FDelegate::CreateWeakLambda(Forward<BindArgTypes>(Args)...));
	}

	/** Removes the binding with this handle; returns whether there was one. */
	bool Remove(FDelegateHandle Handle)
	{
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			if (!Entries[Index].bRemoved && Entries[Index].Delegate.GetHandle() == Handle)
			{
				RemoveEntry(Index);
				return true;
			}
		}
		return false;
	}

	/** Removes every binding tied to Object; returns how many went. */
	int32 RemoveAll(const void* Object)
	{
		int32 Removed = 0;
		for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
		{
			if (!Entries[Index].bRemoved && Entries[Index].Delegate.IsBoundToObject(Object))
			{
				RemoveEntry(Index);
				++Removed;
			}
		}
		return Removed;
	}

	void Clear()
	{
		for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
		{
			RemoveEntry(Index);
		}
	}

	/** Whether any binding may be called now. */
	bool IsBound() const
	{
		return Entries.ContainsByPredicate([](const FEntry& Entry) { return !Entry.bRemoved && Entry.Delegate.IsBound(); });
	}

	bool IsBoundToObject(const void* Object) const
	{
		return Entries.ContainsByPredicate([Object](const FEntry& Entry)
		                                   { return !Entry.bRemoved && Entry.Delegate.IsBoundToObject(Object); });
	}

	void Broadcast(ArgTypes... Args) const
	{
		++BroadcastDepth;
		// Only the bindings present at the start take part; the array may grow during the calls.
		const int32 Count = Entries.Num();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (Entries[Index].bRemoved)
			{
				continue;
			}
			// Removal during a broadcast only marks the entry, so this binding outlives its call.
			auto* Instance = Entries[Index].Delegate.GetDelegateInstanceProtected();
			if (Instance && Instance->IsSafeToExecute())
			{
				Instance->Execute(Args...);
			}
		}
		if (--BroadcastDepth == 0)
		{
			Compact();
		}
	}

private:
	struct FEntry
	{
		FDelegate Delegate;
		bool bRemoved = false;
	};

	TArray<FEntry> LiveEntries() const
	{
		return Entries.FilterByPredicate([](const FEntry& Entry) { return !Entry.bRemoved; });
	}

	void RemoveEntry(int32 Index)
	{
		if (BroadcastDepth > 0)
		{
			Entries[Index].bRemoved = true;
		}
		else
		{
			Entries.RemoveAt(Index);
		}
	}

	void Compact() const
	{
		Entries.RemoveAll([](const FEntry& Entry) { return Entry.bRemoved; });
	}

	mutable TArray<FEntry> Entries;
	mutable int32 BroadcastDepth = 0;
};
