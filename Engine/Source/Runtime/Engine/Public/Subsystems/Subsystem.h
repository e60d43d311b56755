#pragma once

#include "CoreMinimal.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

// An object that lives as long as what owns it (a game instance, a local player): its collection
// creates one of every non-abstract subclass, initialises it and deinitialises it at the end.
UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	// Asked of the class default object before an instance is made; true unless a subclass says no.
	virtual bool ShouldCreateSubsystem(UObject* Outer) const;

	// Once, after creation; Collection.InitializeDependency makes another subsystem come first.
	virtual void Initialize(FSubsystemCollectionBase& Collection);

	// Once, when the owner ends.
	virtual void Deinitialize();
};
