#pragma once

#include "UObject/ScriptDelegate.h"

// The invocation list of a multicast dynamic delegate. Broadcasting calls every live binding in
// order on the calling thread before it returns. It walks a copy of the list, so bindings added or
// removed by a handler take effect from the next broadcast; bindings of destroyed objects are
// skipped and dropped.
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;

	bool IsBound() const;
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	// Appends, even when the binding is already there.
	void Add(const FScriptDelegate& InDelegate);
	// Appends unless the binding is already there.
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear();
	int32 Num() const { return InvocationList.Num(); }
	TArray<UObject*> GetAllObjects() const;
	FString ToString() const;
	const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }

	template <class UObjectTemplate = UObject>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegateInternal(Parameters);
	}

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
	void ProcessMulticastDelegateInternal(void* Parameters) const;
	void CompactInvocationList() const;

	mutable TArray<FScriptDelegate> InvocationList;
};
