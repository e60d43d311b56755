#pragma once

#include "CoreMinimal.h"
#include "Async/TaskGraphInterfaces.h"
#include "Engine/EngineBaseTypes.h"

class ULevel;

// One thing that ticks every frame: registered with a level, run by the world's tick in its tick
// group. With a TickInterval above zero it runs on its first frame and then once the interval
// has passed in world time, receiving the world time since its last run.
struct ENGINE_API FTickFunction
{
	ETickingGroup TickGroup = TG_PrePhysics;
	ETickingGroup EndTickGroup = TG_PrePhysics;
	bool bTickEvenWhenPaused = false;
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bAllowTickOnDedicatedServer = true;
	bool bHighPriority = false;
	bool bRunOnAnyThread = false;
	float TickInterval = 0.f;

	FTickFunction();
	FTickFunction(const FTickFunction& Other);
	FTickFunction& operator=(const FTickFunction& Other);
	virtual ~FTickFunction();

	// Adds the function to the level's tick list; the level runs it while it is enabled.
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const;

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const;

	// The world time of the last run, -1 before the first.
	double GetLastTickGameTimeSeconds() const;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread) = 0;
	virtual FString DiagnosticMessage() = 0;

private:
	friend class FTickTaskLevel;

	enum class ETickState : uint8
	{
		Disabled,
		Enabled,
	};

	// Runs the function if it is enabled and its interval has passed; the level's tick loop calls it.
	void RunIfDue(float FrameDeltaSeconds, double WorldTimeSeconds, ELevelTick TickType);

	// The level forgets its tick functions when it is destroyed first.
	void ForgetLevel();

	ETickState TickState = ETickState::Enabled;
	ULevel* RegisteredLevel = nullptr;
	double LastTickGameTimeSeconds = -1.0;

	// Where the level keeps it while it is registered.
	ETickingGroup RegisteredGroup = TG_PrePhysics;
	int32 RegisteredSlot = INDEX_NONE;
};
