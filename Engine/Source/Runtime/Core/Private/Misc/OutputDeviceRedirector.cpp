/*
 * Passes each message on to a list of attached devices. One lock guards the list and stays held
 * for the whole delivery, so messages from different threads do not interleave; it is taken again
 * on the same thread, so it must be re-entrant. The list holds plain pointers that are not deleted
 * here, so a device has to be detached before it is destroyed.
 */
#include "Misc/OutputDeviceRedirector.h"

#include "HAL/PlatformOutputDevices.h"
#include "Misc/ScopeLock.h"

namespace
{
	// Kept per thread: another thread's message waits at the lock instead of being dropped.
	thread_local bool bSerializingOnThisThread = false;

	FOutputDeviceRedirector* CreateGlobalLog()
	{
		FOutputDeviceRedirector* Redirector = new FOutputDeviceRedirector();
		Redirector->AddOutputDevice(FPlatformOutputDevices::GetLogConsole());
		return Redirector;
	}
}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed, so that destructors of other globals may still log at exit.
	static FOutputDeviceRedirector* Instance = CreateGlobalLog();
	return Instance;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (OutputDevice)
	{
		FScopeLock ScopeLock(&Lock);
		// A device attached twice still gets each message once.
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	FScopeLock ScopeLock(&Lock);
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice) const
{
	FScopeLock ScopeLock(&Lock);
	return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	Serialize(V, Verbosity, Category, -1.0);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, double Time)
{
	FScopeLock ScopeLock(&Lock);
	// A device that logs while handling a message would otherwise recurse without end; its message
	// is dropped.
	if (bSerializingOnThisThread)
	{
		return;
	}
	bSerializingOnThisThread = true;
	// A copy, so a device may detach itself (or another) while the message is delivered.
	for (FOutputDevice* OutputDevice : GetDevices())
	{
		// An earlier device in this loop may have detached this one and destroyed it, so the live
		// list is asked before the pointer is used.
		if (OutputDevices.Contains(OutputDevice))
		{
			OutputDevice->Serialize(V, Verbosity, Category, Time);
		}
	}
	bSerializingOnThisThread = false;
}

void FOutputDeviceRedirector::Flush()
{
	FScopeLock ScopeLock(&Lock);
	for (FOutputDevice* OutputDevice : GetDevices())
	{
		OutputDevice->Flush();
	}
}

void FOutputDeviceRedirector::TearDown()
{
	FScopeLock ScopeLock(&Lock);
	for (FOutputDevice* OutputDevice : GetDevices())
	{
		OutputDevice->Flush();
		OutputDevice->TearDown();
	}
	// Later messages then reach no device that has been torn down.
	OutputDevices.Empty();
}

bool FOutputDeviceRedirector::CanBeUsedOnAnyThread() const
{
	return true;
}

TArray<FOutputDevice*> FOutputDeviceRedirector::GetDevices() const
{
	FScopeLock ScopeLock(&Lock);
	return OutputDevices;
}
