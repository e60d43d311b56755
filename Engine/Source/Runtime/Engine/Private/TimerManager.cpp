/*
 * Runs timers against a clock of its own, InternalTime, which moves only in Tick. The public
 * setters wrap their callback in an FTimerData and store it in Timers under a new handle. Tick
 * advances the clock, runs the expired timers by due time, and then activates those still pending.
 * Callbacks may set, clear or pause timers, so timers are looked up again by handle around each
 * call. Whether the frame was already ticked decides if ExpireTime starts out as a clock time or
 * as a delay.
 */
#include "TimerManager.h"

#include "EngineGlobals.h"
#include "TimerData.h"

FTimerManager::FTimerManager() = default;

FTimerManager::~FTimerManager() = default;

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->Delegate = InDelegate;
	InternalSetTimer(InOutHandle, MoveTemp(Timer), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop,
                             float InFirstDelay)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->DynamicDelegate = InDynDelegate;
	InternalSetTimer(InOutHandle, MoveTemp(Timer), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->Callback = MoveTemp(Callback);
	InternalSetTimer(InOutHandle, MoveTemp(Timer), InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay)
{
	// Such a timer only keeps time: it can be queried and expires like the others, but its call
	// does nothing.
	InternalSetTimer(InOutHandle, MakeUnique<FTimerData>(), InRate, InbLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->Delegate = InDelegate;
	return InternalSetTimerForNextTick(MoveTemp(Timer));
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->DynamicDelegate = InDynDelegate;
	return InternalSetTimerForNextTick(MoveTemp(Timer));
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void()>&& Callback)
{
	TUniquePtr<FTimerData> Timer = MakeUnique<FTimerData>();
	Timer->Callback = MoveTemp(Callback);
	return InternalSetTimerForNextTick(MoveTemp(Timer));
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	InternalClearTimer(InHandle);
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (!Object)
	{
		return;
	}
	// The handles are gathered first, because clearing removes entries from Timers and would upset
	// this loop.
	TArray<FTimerHandle> Bound;
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		if (Timer->IsBoundToObject(Object))
		{
			Bound.Add(Timer->Handle);
		}
	}
	for (const FTimerHandle& Handle : Bound)
	{
		InternalClearTimer(Handle);
	}
}

void FTimerManager::ClearAllTimers()
{
	TArray<FTimerHandle> All;
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		All.Add(Timer->Handle);
	}
	for (const FTimerHandle& Handle : All)
	{
		InternalClearTimer(Handle);
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimer(InHandle);
	if (!Timer || Timer->Status == ETimerStatus::Paused)
	{
		return;
	}
	if (Timer->Status == ETimerStatus::Executing && !Timer->bLoop)
	{
		// A one-shot timer that is running has nothing left to pause.
		Timer->Status = ETimerStatus::ActivePendingRemoval;
		return;
	}
	if (Timer->Status != ETimerStatus::Pending)
	{
		// Turns the due time into time left: due at 12 and paused at 10 leaves 2. A pending timer
		// already stores time left.
		Timer->ExpireTime -= InternalTime;
	}
	Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimer(InHandle);
	if (!Timer || Timer->Status != ETimerStatus::Paused)
	{
		return;
	}
	if (HasBeenTickedThisFrame())
	{
		// Back to a due time: 2 left, resumed at 30, is due at 32.
		Timer->ExpireTime += InternalTime;
		Timer->Status = ETimerStatus::Active;
	}
	else
	{
		// ExpireTime keeps the time left; ActivatePendingTimers adds the clock at the end of this
		// frame's Tick.
		Timer->Status = ETimerStatus::Pending;
	}
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer ? Timer->Rate : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	switch (Timer->Status)
	{
		case ETimerStatus::Active:
		case ETimerStatus::Executing:
			// The rate less the time left: rate 5, due at 12, clock at 10 gives 3.
			return float(double(Timer->Rate) - (Timer->ExpireTime - InternalTime));
		default:
			// Pending and paused timers store the time left, so the clock plays no part.
			return float(double(Timer->Rate) - Timer->ExpireTime);
	}
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	switch (Timer->Status)
	{
		case ETimerStatus::Active:
			return float(Timer->ExpireTime - InternalTime);
		case ETimerStatus::Executing:
			// ExpireTime has already moved on to the following call, so it says nothing about the
			// running one.
			return 0.f;
		default:
			return float(Timer->ExpireTime);
	}
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	// Pending and executing timers count as active too.
	return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

int32 FTimerManager::GetNumTimers() const
{
	int32 Count = 0;
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		// A timer cleared during its own callback is still in the list but no longer counts.
		Count += Timer->Status != ETimerStatus::ActivePendingRemoval ? 1 : 0;
	}
	return Count;
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	return LastTickedFrame == GFrameCounter;
}

void FTimerManager::Tick(float DeltaTime)
{
	// At most one step per frame: a second Tick with the same GFrameCounter leaves the clock
	// alone.
	if (HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += DeltaTime;
	// The search starts afresh after each timer, since a callback may have changed the list or the
	// due times.
	while (FTimerData* Timer = FindNextExpiredTimer())
	{
		if (Timer->CanBeCalled())
		{
			ExecuteTimer(*Timer);
		}
		else
		{
			RemoveTimer(Timer->Handle);
		}
	}
	// Marked only after the callbacks, so a timer they set with SetTimer starts as pending and
	// cannot run within this same Tick, however short its delay.
	LastTickedFrame = GFrameCounter;
	ActivatePendingTimers();
}

double FTimerManager::GetTime() const
{
	return InternalTime;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, TUniquePtr<FTimerData> Timer, float InRate, bool InbLoop,
                                     float InFirstDelay)
{
	// The handle's old timer goes before the rate is checked, so a rate of 0 or less simply clears
	// it and leaves the handle invalid.
	InternalClearTimer(InOutHandle);
	InOutHandle.Invalidate();
	if (InRate <= 0.f)
	{
		return;
	}
	Timer->bHasCall = Timer->HasCall();
	Timer->bLoop = InbLoop;
	Timer->Rate = InRate;
	// A negative first delay means "use the rate"; 0 is a real value and makes the first call due
	// at once.
	const double FirstDelay = InFirstDelay >= 0.f ? double(InFirstDelay) : double(InRate);
	if (HasBeenTickedThisFrame())
	{
		Timer->ExpireTime = InternalTime + FirstDelay;
		Timer->Status = ETimerStatus::Active;
	}
	else
	{
		// Only the delay is stored for now, so the coming DeltaTime is not counted against a timer
		// set before the Tick.
		Timer->ExpireTime = FirstDelay;
		Timer->Status = ETimerStatus::Pending;
	}
	InOutHandle = AddTimer(MoveTemp(Timer));
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(TUniquePtr<FTimerData> Timer)
{
	Timer->bHasCall = Timer->HasCall();
	// Expiring now, it is past due on the next Tick and not within the one that may be running.
	Timer->ExpireTime = InternalTime;
	Timer->Status = ETimerStatus::Active;
	return AddTimer(MoveTemp(Timer));
}

FTimerHandle FTimerManager::AddTimer(TUniquePtr<FTimerData> Timer)
{
	FTimerHandle Handle;
	// Each timer takes the next serial, so a handle kept after its timer is gone does not match a
	// newer one.
	Handle.MakeValid(++LastAssignedSerial);
	Timer->Handle = Handle;
	Timers.Add(MoveTemp(Timer));
	return Handle;
}

void FTimerManager::InternalClearTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return;
	}
	if (Timer->Status == ETimerStatus::Executing)
	{
		// Its callback is on the stack: the data must outlive it.
		Timer->Status = ETimerStatus::ActivePendingRemoval;
	}
	else
	{
		RemoveTimer(InHandle);
	}
}

void FTimerManager::RemoveTimer(FTimerHandle InHandle)
{
	// Destroys the FTimerData as well, so pointers from FindTimer must not be used after this.
	Timers.RemoveAll([InHandle](const TUniquePtr<FTimerData>& Timer) { return Timer->Handle == InHandle; });
}

FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		if (Timer->Handle == InHandle)
		{
			// A timer cleared inside its own callback is reported as gone, although its data stays
			// until FinishExecutedTimer.
			return Timer->Status == ETimerStatus::ActivePendingRemoval ? nullptr : Timer.Get();
		}
	}
	return nullptr;
}

FTimerData* FTimerManager::FindNextExpiredTimer() const
{
	FTimerData* Next = nullptr;
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		// Strictly later: a timer due exactly now waits until the clock moves on, which keeps
		// SetTimerForNextTick out of the running Tick.
		const bool bExpired = Timer->Status == ETimerStatus::Active && InternalTime > Timer->ExpireTime;
		// Earliest expiry first; among equals, the older timer.
		if (bExpired && (!Next || Timer->ExpireTime < Next->ExpireTime))
		{
			Next = Timer.Get();
		}
	}
	return Next;
}

void FTimerManager::ExecuteTimer(FTimerData& Timer)
{
	const FTimerHandle Handle = Timer.Handle;
	// A looping timer catches up on the calls it missed. With rate 1, due at 1 and the clock at
	// 3.5, it is int(2.5) + 1 = 3 calls, and the next is due at 4. A one-shot timer is called
	// once, however late.
	const int32 CallCount = Timer.bLoop ? int32((InternalTime - Timer.ExpireTime) / double(Timer.Rate)) + 1 : 1;
	Timer.Status = ETimerStatus::Executing;
	for (int32 CallIndex = 0; CallIndex < CallCount; ++CallIndex)
	{
		// Checked before each call, as the previous one may have cleared or paused the timer, or
		// set a new one on its handle; the remaining calls are then dropped.
		FTimerData* Current = FindTimer(Handle);
		if (!Current || Current->Status != ETimerStatus::Executing || !Current->CanBeCalled())
		{
			break;
		}
		// The next due time moves on before the call, so a pause inside it keeps the right remainder.
		Current->ExpireTime += double(Current->Rate);
		Current->Call();
	}
	FinishExecutedTimer(Handle);
}

void FTimerManager::FinishExecutedTimer(FTimerHandle InHandle)
{
	// Searches the list itself because FindTimer hides timers marked ActivePendingRemoval, and
	// those must be removed here.
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		if (Timer->Handle != InHandle)
		{
			continue;
		}
		if (Timer->Status == ETimerStatus::Executing && Timer->bLoop && Timer->CanBeCalled())
		{
			// ExpireTime already holds the next due time, so the status is all that changes.
			Timer->Status = ETimerStatus::Active;
			return;
		}
		// Paused by its own callback: it stays in the list for UnPauseTimer.
		if (Timer->Status == ETimerStatus::Paused)
		{
			return;
		}
		break;
	}
	RemoveTimer(InHandle);
}

void FTimerManager::ActivatePendingTimers()
{
	for (const TUniquePtr<FTimerData>& Timer : Timers)
	{
		if (Timer->Status == ETimerStatus::Pending)
		{
			// The delay starts to count from here: with the clock at 10, a delay of 2 becomes a
			// due time of 12.
			Timer->ExpireTime += InternalTime;
			Timer->Status = ETimerStatus::Active;
		}
	}
}
