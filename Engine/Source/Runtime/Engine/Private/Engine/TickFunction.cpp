/*
 * Ties a tick function to at most one level and decides on each frame whether it is due. The
 * level's list calls RunIfDue, which applies the enabled state and the interval before
 * ExecuteTick. LastTickGameTimeSeconds is negative while no tick has run since registration or
 * re-enabling, which makes the next one due at once.
 */
#include "Engine/TickFunction.h"

#include "Engine/Level.h"

FTickFunction::FTickFunction() = default;

// A copy takes the settings only: registration belongs to the original.
FTickFunction::FTickFunction(const FTickFunction& Other)
{
	*this = Other;
}

// RegisteredLevel, the slot and the last tick time are left alone, so assigning to a registered
// function does not disturb its place in the level.
FTickFunction& FTickFunction::operator=(const FTickFunction& Other)
{
	TickGroup = Other.TickGroup;
	EndTickGroup = Other.EndTickGroup;
	bTickEvenWhenPaused = Other.bTickEvenWhenPaused;
	bCanEverTick = Other.bCanEverTick;
	bStartWithTickEnabled = Other.bStartWithTickEnabled;
	bAllowTickOnDedicatedServer = Other.bAllowTickOnDedicatedServer;
	bHighPriority = Other.bHighPriority;
	bRunOnAnyThread = Other.bRunOnAnyThread;
	TickInterval = Other.TickInterval;
	TickState = Other.TickState;
	return *this;
}

FTickFunction::~FTickFunction()
{
	// The level's list holds a raw pointer to this object, which must not outlive it.
	UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	check(Level);
	if (RegisteredLevel == Level)
	{
		return;
	}
	// Leaves the previous level first, since there is room to remember only one.
	UnRegisterTickFunction();
	RegisteredLevel = Level;
	LastTickGameTimeSeconds = -1.0;
	Level->AddTickFunction(this);
}

void FTickFunction::UnRegisterTickFunction()
{
	if (RegisteredLevel)
	{
		RegisteredLevel->RemoveTickFunction(this);
		RegisteredLevel = nullptr;
	}
}

bool FTickFunction::IsTickFunctionRegistered() const
{
	return RegisteredLevel != nullptr;
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	if (bInEnabled && TickState == ETickState::Disabled)
	{
		// A function switched back on runs on its next frame, as after registration.
		LastTickGameTimeSeconds = -1.0;
	}
	TickState = bInEnabled ? ETickState::Enabled : ETickState::Disabled;
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	// Any state other than Disabled counts as enabled.
	return TickState != ETickState::Disabled;
}

double FTickFunction::GetLastTickGameTimeSeconds() const
{
	return LastTickGameTimeSeconds;
}

void FTickFunction::RunIfDue(float FrameDeltaSeconds, double WorldTimeSeconds, ELevelTick TickType)
{
	if (!IsTickFunctionEnabled())
	{
		return;
	}
	float DeltaTime = FrameDeltaSeconds;
	// With an interval of 0.5 and a last tick at 10.0, a call at 10.3 returns and one at 10.6
	// ticks with a delta of 0.6. The first tick gets the plain frame delta.
	if (TickInterval > 0.f && LastTickGameTimeSeconds >= 0.0)
	{
		const double SinceLastTick = WorldTimeSeconds - LastTickGameTimeSeconds;
		if (SinceLastTick < double(TickInterval))
		{
			return;
		}
		DeltaTime = float(SinceLastTick);
	}
	// Stored before the tick runs, so a tick that disables and re-enables itself keeps its reset
	// to -1.
	LastTickGameTimeSeconds = WorldTimeSeconds;
	ExecuteTick(DeltaTime, TickType, ENamedThreads::GameThread);
}

// Called while the level empties its whole list, so the function does not remove itself from it.
void FTickFunction::ForgetLevel()
{
	RegisteredLevel = nullptr;
	RegisteredSlot = INDEX_NONE;
}
