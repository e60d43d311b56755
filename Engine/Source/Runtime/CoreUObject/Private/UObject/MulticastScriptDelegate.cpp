/*
 * Holds a list of script delegates and calls the bound ones in list order. Entries that have
 * become compactable stay until the next add or broadcast removes them, so readers must expect
 * them. A broadcast runs over a snapshot, which lets handlers change the list meanwhile.
 */
#include "UObject/MulticastScriptDelegate.h"

#include "UObject/Object.h"

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// Matches a target even when it is unreachable, so a binding can still be found while its
		// object is being collected.
		if (Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObjectEvenIfUnreachable(InObject))
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	// Compacting here keeps a list that is added to but never broadcast from gathering dead
	// entries.
	CompactInvocationList();
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	CompactInvocationList();
	InvocationList.AddUnique(InDelegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	InvocationList.Remove(InDelegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	InvocationList.RemoveAll(
	    [InObject, InFunctionName](const FScriptDelegate& Delegate)
	    { return Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObjectEvenIfUnreachable(InObject); });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	InvocationList.RemoveAll([Object](const FScriptDelegate& Delegate) { return Delegate.IsBoundToObjectEvenIfUnreachable(Object); });
}

void FMulticastScriptDelegate::Clear()
{
	InvocationList.Empty();
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Objects;
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// An object bound through two functions appears twice in the result.
		if (UObject* Object = Delegate.GetUObject())
		{
			Objects.Add(Object);
		}
	}
	return Objects;
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result(TEXT("("));
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result.AppendChar(TEXT(','));
		}
		Result.Append(InvocationList[Index].ToString());
	}
	Result.AppendChar(TEXT(')'));
	return Result;
}

// Const so that a const broadcast can call it, which works only while InvocationList is mutable.
void FMulticastScriptDelegate::CompactInvocationList() const
{
	InvocationList.RemoveAll([](const FScriptDelegate& Delegate) { return Delegate.IsCompactable(); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegateInternal(void* Parameters) const
{
	// A binding added by a handler waits for the next broadcast; one removed by a handler is still
	// called in this one if it remains bound.
	const TArray<FScriptDelegate> Snapshot = InvocationList;
	for (const FScriptDelegate& Delegate : Snapshot)
	{
		// Tested just before each call, since an earlier handler may have ended this binding's
		// object.
		if (Delegate.IsBound())
		{
			Delegate.ProcessDelegate<UObject>(Parameters);
		}
	}
	CompactInvocationList();
}
