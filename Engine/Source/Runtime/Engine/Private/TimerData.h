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
	TFunction<void()> Callback;
	bool bHasCall = false;
	bool bLoop = false;
	float Rate = 0.f;
	double ExpireTime = 0.0;
	ETimerStatus Status = ETimerStatus::Pending;

	// False once the object the delegate is bound to is gone.
	bool CanBeCalled() const;
	void Call();
};
