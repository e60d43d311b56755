#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/OutputDevice.h"

/**
 * Hands every message to each attached device, in the order the devices were added. Any thread may
 * log: messages are delivered one at a time, so devices never see two messages at once. A message
 * logged by a device while it handles another one is dropped rather than recursing.
 *
 * The global instance (GLog) starts with the console device attached; the file device is added by
 * FPlatformOutputDevices::SetupOutputDevices. Devices are not owned: remove a device before
 * destroying it.
 */
class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	/** The global log, created on first use (static initialisers may log) and never destroyed. */
	static FOutputDeviceRedirector* Get();

	/** A redirector with no devices; GLog is the one the engine uses. */
	FOutputDeviceRedirector() = default;

	/** Attaches a device; null and devices already attached are ignored. */
	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	bool IsRedirectingTo(FOutputDevice* OutputDevice) const;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, double Time) override;
	void Flush() override;

	/** Flushes and tears down every device, then detaches them all. */
	void TearDown() override;

	bool CanBeUsedOnAnyThread() const override;

private:
	TArray<FOutputDevice*> GetDevices() const;

	mutable FCriticalSection Lock;
	TArray<FOutputDevice*> OutputDevices;
};

/** The global log. A function call, so that it is ready whenever static initialisation logs. */
#define GLog (FOutputDeviceRedirector::Get())
