#pragma once

#include "HAL/CriticalSection.h"

/** Holds a reader-writer lock for reading for the lifetime of the object. */
class CORE_API FReadScopeLock
{
public:
	explicit FReadScopeLock(FRWLock& InLock);
	~FReadScopeLock();
	FReadScopeLock(const FReadScopeLock&) = delete;
	FReadScopeLock& operator=(const FReadScopeLock&) = delete;

private:
	FRWLock& Lock;
};

/** Holds a reader-writer lock for writing for the lifetime of the object. */
class CORE_API FWriteScopeLock
{
public:
	explicit FWriteScopeLock(FRWLock& InLock);
	~FWriteScopeLock();
	FWriteScopeLock(const FWriteScopeLock&) = delete;
	FWriteScopeLock& operator=(const FWriteScopeLock&) = delete;

private:
	FRWLock& Lock;
};
