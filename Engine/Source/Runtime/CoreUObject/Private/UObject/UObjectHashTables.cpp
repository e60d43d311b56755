#include "UObjectHashTables.h"

#include "Misc/ScopeLock.h"
#include "UObject/ObjectCore.h"

FUObjectHashTables& FUObjectHashTables::Get()
{
	static FUObjectHashTables Tables;
	return Tables;
}

void FUObjectHashTables::Add(UObjectBase* Object)
{
	FScopeLock Guard(&Lock);
	ByName.FindOrAdd(Object->GetFName()).Add(Object);
	ByOuter.FindOrAdd(static_cast<const UObjectBase*>(Object->GetOuter())).Add(Object);
	Addresses.Add(Object);
}

void FUObjectHashTables::Remove(UObjectBase* Object)
{
	FScopeLock Guard(&Lock);
	Addresses.Remove(Object);
	if (TArray<UObjectBase*>* Named = ByName.Find(Object->GetFName()))
	{
		Named->RemoveSingle(Object);
		if (Named->Num() == 0)
		{
			ByName.Remove(Object->GetFName());
		}
	}
	const UObjectBase* Outer = static_cast<const UObjectBase*>(Object->GetOuter());
	if (TArray<UObjectBase*>* Inners = ByOuter.Find(Outer))
	{
		Inners->RemoveSingle(Object);
		if (Inners->Num() == 0)
		{
			ByOuter.Remove(Outer);
		}
	}
}

UObjectBase* FUObjectHashTables::FindInOuter(const UObjectBase* Outer, FName Name) const
{
	FScopeLock Guard(&Lock);
	if (const TArray<UObjectBase*>* Named = ByName.Find(Name))
	{
		for (UObjectBase* Candidate : *Named)
		{
			if (static_cast<const UObjectBase*>(Candidate->GetOuter()) == Outer)
			{
				return Candidate;
			}
		}
	}
	return nullptr;
}

void FUObjectHashTables::GetObjectsWithName(FName Name, TArray<UObjectBase*>& Out) const
{
	FScopeLock Guard(&Lock);
	if (const TArray<UObjectBase*>* Named = ByName.Find(Name))
	{
		Out.Append(*Named);
	}
}

void FUObjectHashTables::GetInners(const UObjectBase* Outer, TArray<UObjectBase*>& Out) const
{
	FScopeLock Guard(&Lock);
	if (const TArray<UObjectBase*>* Inners = ByOuter.Find(Outer))
	{
		Out.Append(*Inners);
	}
}

bool FUObjectHashTables::ContainsObject(const void* Address) const
{
	FScopeLock Guard(&Lock);
	return Addresses.Contains(Address);
}
