/*
 * Forwards exclusive and shared locking to the Mutex member of either class. The try variants
 * return false instead of waiting, and a lock that was taken needs its matching unlock.
 */
#include "HAL/CriticalSection.h"

void FCriticalSection::Lock()
{
	Mutex.lock();
}

bool FCriticalSection::TryLock()
{
	return Mutex.try_lock();
}

void FCriticalSection::Unlock()
{
	Mutex.unlock();
}

void FRWLock::ReadLock()
{
	Mutex.lock_shared();
}

void FRWLock::ReadUnlock()
{
	Mutex.unlock_shared();
}

void FRWLock::WriteLock()
{
	Mutex.lock();
}

bool FRWLock::TryWriteLock()
{
	return Mutex.try_lock();
}

void FRWLock::WriteUnlock()
{
	Mutex.unlock();
}
