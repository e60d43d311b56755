#pragma once

#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/OutputDevice.h"

/** Writes each line to the process's standard output in UTF-8. Usable from any thread. */
class CORE_API FOutputDeviceStdOutput : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	bool CanBeUsedOnAnyThread() const override;

private:
	FCriticalSection Lock;
};
