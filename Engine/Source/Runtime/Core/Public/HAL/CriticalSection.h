#pragma once

#include "CoreTypes.h"

#include <mutex>
#include <shared_mutex>

/**
 * A recursive mutual-exclusion lock: the thread that holds it may lock it again, as with the
 * engine's platform critical sections. Prefer FScopeLock to pairing Lock and Unlock by hand.
 */
class CORE_API FCriticalSection
{
public:
	FCriticalSection() = default;
	FCriticalSection(const FCriticalSection&) = delete;
	FCriticalSection& operator=(const FCriticalSection&) = delete;

	void Lock();
	bool TryLock();
	void Unlock();

private:
	std::recursive_mutex Mutex;
};

/** A reader-writer lock: many readers or one writer. Not recursive. */
class CORE_API FRWLock
{
public:
	FRWLock() = default;
	FRWLock(const FRWLock&) = delete;
	FRWLock& operator=(const FRWLock&) = delete;

	void ReadLock();
	void ReadUnlock();
	void WriteLock();
	bool TryWriteLock();
	void WriteUnlock();

private:
	std::shared_mutex Mutex;
};
