#pragma once

#include "HAL/CriticalSection.h"

/** Holds a critical section from construction to destruction, or until Unlock. */
class CORE_API FScopeLock
{
public:
	explicit FScopeLock(FCriticalSection* InSynchObject);
	~FScopeLock();
	FScopeLock(const FScopeLock&) = delete;
	FScopeLock& operator=(const FScopeLock&) = delete;

	/** Releases the lock early; the destructor then does nothing. */
	void Unlock();

private:
	FCriticalSection* SynchObject;
};
