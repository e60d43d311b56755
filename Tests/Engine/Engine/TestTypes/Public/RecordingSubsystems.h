#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "RecordingSubsystems.generated.h"

// Game-instance subsystems that record their Initialize and Deinitialize in the event log as
// "<ClassName> Initialize" with the outer's name, so that tests see the order across instances.
UCLASS()
class URecordingGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;
};

// Registered before its dependency, yet initialised after it.
UCLASS()
class UDependentGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;

	UPROPERTY()
	TObjectPtr<UGameInstanceSubsystem> Dependency;
};

UCLASS()
class UDependencyGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;
};

// Abstract: never instantiated.
UCLASS(Abstract)
class UAbstractGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()
};

// Declines to be created.
UCLASS()
class UDecliningGameSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	virtual bool ShouldCreateSubsystem(UObject* Outer) const override;
};

UCLASS()
class URecordingPlayerSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;
};
