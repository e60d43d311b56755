/*
 * Holds a critical section from construction until Unlock or destruction, whichever comes first;
 * clearing SynchObject prevents a second release.
 */
#include "Misc/ScopeLock.h"

#include "Templates/CoreChecks.h"

FScopeLock::FScopeLock(FCriticalSection* InSynchObject) : SynchObject(InSynchObject)
{
	CoreCheck(SynchObject != nullptr, "FScopeLock needs a critical section");
	SynchObject->Lock();
}

FScopeLock::~FScopeLock()
{
	Unlock();
}

void FScopeLock::Unlock()
{
	if (SynchObject)
	{
		SynchObject->Unlock();
		SynchObject = nullptr;
	}
}
