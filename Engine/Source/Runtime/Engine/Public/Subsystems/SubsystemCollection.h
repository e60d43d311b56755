#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

class FReferenceCollector;
class UClass;
class UObject;
class USubsystem;

// The subsystems of one owner: one instance of every non-abstract subclass of the base type,
// found through reflection, created with the owner as outer. Game thread only. The owner reports
// them to the collector through AddReferencedObjects, so they live exactly as long as it does.
class ENGINE_API FSubsystemCollectionBase
{
public:
	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;
	virtual ~FSubsystemCollectionBase() = default;

	// Creates and initialises the subsystems, in class registration order apart from dependencies.
	// A second call before Deinitialize does nothing.
	void Initialize(UObject* NewOuter);

	// Deinitialises in the reverse order of initialisation, so that a subsystem ends before those it
	// depends on, then forgets them all.
	void Deinitialize();

	// From a subsystem's Initialize: makes sure a subsystem of that class is initialised first and
	// returns it (null for a class outside this collection's base type or one that declined).
	USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);

	template <class T>
	T* InitializeDependency()
	{
		return Cast<T>(InitializeDependency(T::StaticClass()));
	}

	// The subsystem of exactly that class, else the first one derived from it; null when none.
	USubsystem* GetSubsystemInternal(const UClass* SubsystemClass) const;

	// Every live subsystem derived from SubsystemClass, in initialisation order.
	TArray<USubsystem*> GetSubsystemArrayInternal(const UClass* SubsystemClass) const;

	bool IsInitialized() const;
	UObject* GetOuter() const;

	void AddReferencedObjects(UObject* Referencer, FReferenceCollector& Collector);

protected:
	explicit FSubsystemCollectionBase(UClass* InBaseType);

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);
	USubsystem* FindExact(const UClass* SubsystemClass) const;

	UClass* BaseType;
	UObject* Outer = nullptr;

	// In the order their Initialize returned.
	TArray<TObjectPtr<USubsystem>> Subsystems;

	// Created, Initialize still running: asked for again, they are returned as they are.
	TArray<TObjectPtr<USubsystem>> Initializing;
};

// The collection of one owner kind: FSubsystemCollection<UGameInstanceSubsystem> in a game instance.
template <class TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection() : FSubsystemCollectionBase(TBaseType::StaticClass()) {}

	template <class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		static_assert(std::is_base_of_v<TBaseType, TSubsystemClass>, "the subsystem class is not of this collection's kind");
		return static_cast<TSubsystemClass*>(GetSubsystemInternal(TSubsystemClass::StaticClass()));
	}

	TBaseType* GetSubsystem(const TSubclassOf<TBaseType>& SubsystemClass) const
	{
		return static_cast<TBaseType*>(GetSubsystemInternal(SubsystemClass.Get()));
	}

	template <class TSubsystemClass>
	TArray<TSubsystemClass*> GetSubsystemArray() const
	{
		TArray<TSubsystemClass*> Result;
		for (USubsystem* Subsystem : GetSubsystemArrayInternal(TSubsystemClass::StaticClass()))
		{
			Result.Add(static_cast<TSubsystemClass*>(Subsystem));
		}
		return Result;
	}
};
