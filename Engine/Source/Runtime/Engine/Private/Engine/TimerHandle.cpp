/*
 * Wraps a serial number that identifies a timer, with 0 meaning no timer; comparison, hashing and
 * text all use that number alone.
 */
#include "Engine/TimerHandle.h"

bool FTimerHandle::IsValid() const
{
	return Handle != 0;
}

void FTimerHandle::Invalidate()
{
	Handle = 0;
}

bool FTimerHandle::operator==(const FTimerHandle& Other) const
{
	return Handle == Other.Handle;
}

bool FTimerHandle::operator!=(const FTimerHandle& Other) const
{
	return Handle != Other.Handle;
}

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}

uint32 GetTypeHash(const FTimerHandle& InHandle)
{
	return GetTypeHash(InHandle.Handle);
}

void FTimerHandle::MakeValid(uint64 InSerialNumber)
{
	// Zero would make a fresh handle read as invalid.
	check(InSerialNumber != 0);
	Handle = InSerialNumber;
}
