/*
 * Runs a timer's callback, trying the delegate, the dynamic delegate and the plain function in
 * that order.
 */
#include "TimerData.h"

bool FTimerData::HasCall() const
{
	return Delegate.IsBound() || DynamicDelegate.IsBound() || static_cast<bool>(Callback);
}

bool FTimerData::CanBeCalled() const
{
	// A timer set with nothing to call passes, as bHasCall is false for it.
	return !bHasCall || HasCall();
}

bool FTimerData::IsBoundToObject(const void* Object) const
{
	return Delegate.IsBoundToObject(Object) || DynamicDelegate.IsBoundToObject(Object);
}

void FTimerData::Call()
{
	if (Delegate.IsBound())
	{
		Delegate.Execute();
	}
	else if (DynamicDelegate.IsBound())
	{
		DynamicDelegate.Execute();
	}
	else if (Callback)
	{
		Callback();
	}
}
