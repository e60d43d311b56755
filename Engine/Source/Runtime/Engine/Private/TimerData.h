#pragma once

#include "CoreMinimal.h"
#include "TimerManager.h"

enum class ETimerStatus : uint8
{
	// Set before the manager ticked this frame; starts counting when the frame's timer step ends.
	Pending,
	Active,
	Paused,
	// Its callback is running.
	Executing,
	// Cleared while its callback was running; removed once the callback returns.
	ActivePendingRemoval,
};

// One timer. ExpireTime is the manager time of the next call while active or executing, and the
// time left while pending or paused.
struct FTimerData
{
	FTimerHandle Handle;
	FTimerDelegate Delegate;
	FTimerDynamicDelegate DynamicDelegate;
	TFunction<void()> Callback;
	bool bHasCall = false;
	bool bLoop = false;
	float Rate = 0.f;
	double ExpireTime = 0.0;
	ETimerStatus Status = ETimerStatus::Pending;

	// Whether something was given to call (a timer may have nothing to call).
	bool HasCall() const;

	// False once the object the delegate is bound to is gone.
	bool CanBeCalled() const;
	bool IsBoundToObject(const void* Object) const;
	void Call();
};
