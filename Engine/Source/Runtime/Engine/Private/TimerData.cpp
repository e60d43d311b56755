#include "TimerData.h"

bool FTimerData::CanBeCalled() const
{
	if (Delegate.IsBound())
	{
		return true;
	}
	return !bHasCall || static_cast<bool>(Callback);
}

void FTimerData::Call()
{
	if (Delegate.IsBound())
	{
		Delegate.Execute();
	}
	else if (Callback)
	{
		Callback();
	}
}
