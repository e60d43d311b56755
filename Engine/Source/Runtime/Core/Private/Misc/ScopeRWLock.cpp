/*
 * Ties a shared or exclusive hold on an FRWLock to an object's lifetime, so early returns release
 * it too.
 */
#include "Misc/ScopeRWLock.h"

FReadScopeLock::FReadScopeLock(FRWLock& InLock) : Lock(InLock)
{
	Lock.ReadLock();
}

FReadScopeLock::~FReadScopeLock()
{
	Lock.ReadUnlock();
}

FWriteScopeLock::FWriteScopeLock(FRWLock& InLock) : Lock(InLock)
{
	Lock.WriteLock();
}

FWriteScopeLock::~FWriteScopeLock()
{
	Lock.WriteUnlock();
}
