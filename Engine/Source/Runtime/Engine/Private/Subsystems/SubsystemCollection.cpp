/*
 * Creates a subsystem for each non-abstract class under BaseType, all with the same outer, and
 * shuts them down in reverse. Initialize passes each class to AddAndInitializeSubsystem, and a
 * subsystem's own Initialize may call InitializeDependency to bring up another first. Initializing
 * holds those whose Initialize is still running and Subsystems the finished ones, in order of
 * completion.
 */
#include "Subsystems/SubsystemCollection.h"

#include "EngineLogs.h"
#include "Subsystems/Subsystem.h"
#include "UObject/Class.h"
#include "UObject/ReferenceCollector.h"
#include "UObject/UObjectIterator.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType) : BaseType(InBaseType) {}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// Already running: a further call does nothing until Deinitialize clears Outer.
	if (Outer)
	{
		return;
	}
	check(NewOuter);
	Outer = NewOuter;
	// Gathered first: creating objects while iterating the classes would disturb the iteration.
	TArray<UClass*> Classes;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		if (It->IsChildOf(BaseType) && !It->HasAnyClassFlags(CLASS_Abstract))
		{
			Classes.Add(*It);
		}
	}
	for (UClass* SubsystemClass : Classes)
	{
		AddAndInitializeSubsystem(SubsystemClass);
	}
}

void FSubsystemCollectionBase::Deinitialize()
{
	// If A asked for B as a dependency, the list is B, A; going backwards stops A while B still
	// works.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		Subsystems[Index]->Deinitialize();
	}
	Subsystems.Empty();
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	UClass* Class = SubsystemClass.Get();
	if (!Class || !Class->IsChildOf(BaseType) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogEngine, Error, TEXT("InitializeDependency: %s is not a non-abstract subsystem class of %s"),
		       Class ? *Class->GetName() : TEXT("None"), *BaseType->GetName());
		return nullptr;
	}
	return AddAndInitializeSubsystem(Class);
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	// Also finds a subsystem still initializing. If A needs B and B needs A, the inner request
	// gets the unfinished A instead of recursing without end.
	if (USubsystem* Existing = FindExact(SubsystemClass))
	{
		return Existing;
	}
	// The class default object is asked, so a refusal costs no new object.
	const USubsystem* Default = SubsystemClass->GetDefaultObject<USubsystem>();
	if (!Default->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	// Listed before Initialize runs, so that FindExact sees it and AddReferencedObjects keeps it
	// from garbage collection.
	Initializing.Add(Subsystem);
	Subsystem->Initialize(*this);
	Initializing.Remove(Subsystem);
	Subsystems.Add(Subsystem);
	return Subsystem;
}

USubsystem* FSubsystemCollectionBase::FindExact(const UClass* SubsystemClass) const
{
	for (const TArray<TObjectPtr<USubsystem>>* List : {&Subsystems, &Initializing})
	{
		for (USubsystem* Subsystem : *List)
		{
			if (Subsystem->GetClass() == SubsystemClass)
			{
				return Subsystem;
			}
		}
	}
	return nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(const UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	// An exact match wins over a derived class, and may still be initializing; the search by base
	// class below covers finished subsystems only.
	if (USubsystem* Exact = FindExact(SubsystemClass))
	{
		return Exact;
	}
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->IsA(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

TArray<USubsystem*> FSubsystemCollectionBase::GetSubsystemArrayInternal(const UClass* SubsystemClass) const
{
	TArray<USubsystem*> Result;
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->IsA(SubsystemClass))
		{
			Result.Add(Subsystem);
		}
	}
	return Result;
}

bool FSubsystemCollectionBase::IsInitialized() const
{
	return Outer != nullptr;
}

UObject* FSubsystemCollectionBase::GetOuter() const
{
	return Outer;
}

void FSubsystemCollectionBase::AddReferencedObjects(UObject* Referencer, FReferenceCollector& Collector)
{
	Collector.AddReferencedObjects(Subsystems, Referencer);
	Collector.AddReferencedObjects(Initializing, Referencer);
}
