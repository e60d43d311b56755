/*
 * Reports an object through a local pointer copy, so the caller's own pointer stays unchanged.
 */
#include "UObject/ReferenceCollector.h"

void FReferenceCollector::AddPersistentReference(const UObject* Object)
{
	UObject* Copy = const_cast<UObject*>(Object);
	HandleObjectReference(Copy, nullptr, nullptr);
}
