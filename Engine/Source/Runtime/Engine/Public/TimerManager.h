#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/Object.h"
#include "TimerManager.generated.h"

DECLARE_DELEGATE(FTimerDelegate);
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);

struct FTimerData;

// The timers of one world, advanced by the world's tick after the actor and component ticks.
// Thread contract: game thread only.
//
// Times are counted by the manager's own clock, which each Tick advances by its delta. A timer
// set before the manager has ticked in the current frame (before the world's timer step, or
// from a timer callback) starts counting when that frame's timer step ends; one set later in the
// frame starts counting at once. A timer fires on the first Tick whose time is past its expiry.
// A looping timer whose period fits several times into one Tick is called once per elapsed
// period in that Tick (catching up), each call able to clear or reset it. A timer whose delegate
// is bound to an object that no longer exists is removed without being called.
class ENGINE_API FTimerManager
{
public:
	FTimerManager();
	~FTimerManager();
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Sets (or resets: the handle's previous timer is cleared and the handle gets a new value) a
	// timer that calls the method every InRate seconds, or once. A rate of zero or less clears
	// the timer. InFirstDelay >= 0 sets the time to the first call instead of InRate.
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop = false,
	              float InFirstDelay = -1.f);

	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)() const, float InRate, bool InbLoop = false,
	              float InFirstDelay = -1.f);

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop,
	              float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f);

	// A timer that calls nothing: only its state can be queried.
	void SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay = -1.f);

	// A one-shot timer that fires on the next Tick.
	template <class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, void (UserClass::*InTimerMethod)());

	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);
	FTimerHandle SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate);
	FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback);

	// Clears the timer and invalidates the handle. Clearing a timer from its own callback is safe.
	void ClearTimer(FTimerHandle& InHandle);

	// Clears every timer whose delegate is bound to the object.
	void ClearAllTimersForObject(const void* Object);
	void ClearAllTimers();

	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	// -1 for a handle that names no timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Active: exists and is not paused (pending, waiting or running).
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;
	int32 GetNumTimers() const;

	bool HasBeenTickedThisFrame() const;

	// Advances the clock and fires the timers that have expired; once per frame.
	void Tick(float DeltaTime);

	double GetTime() const;

private:
	void InternalSetTimer(FTimerHandle& InOutHandle, TUniquePtr<FTimerData> Timer, float InRate, bool InbLoop, float InFirstDelay);
	FTimerHandle InternalSetTimerForNextTick(TUniquePtr<FTimerData> Timer);
	FTimerHandle AddTimer(TUniquePtr<FTimerData> Timer);
	void InternalClearTimer(FTimerHandle InHandle);
	void RemoveTimer(FTimerHandle InHandle);
	FTimerData* FindTimer(FTimerHandle InHandle) const;
	FTimerData* FindNextExpiredTimer() const;
	void ExecuteTimer(FTimerData& Timer);
	void FinishExecutedTimer(FTimerHandle InHandle);
	void ActivatePendingTimers();

	TArray<TUniquePtr<FTimerData>> Timers;
	double InternalTime = 0.0;
	uint64 LastTickedFrame = ~uint64(0);
	uint64 LastAssignedSerial = 0;
};

template <class UserClass>
void FTimerManager::SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop,
                             float InFirstDelay)
{
	SetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
}

template <class UserClass>
void FTimerManager::SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)() const, float InRate,
                             bool InbLoop, float InFirstDelay)
{
	SetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
}

template <class UserClass>
FTimerHandle FTimerManager::SetTimerForNextTick(UserClass* InObj, void (UserClass::*InTimerMethod)())
{
	return SetTimerForNextTick(FTimerDelegate::CreateUObject(InObj, InTimerMethod));
}
