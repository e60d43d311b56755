/*
 * Pairs a path, which is the lasting reference, with a cached object that saves repeated lookups.
 * Assignment and Reset change both, so the cache does not answer for an earlier path.
 */
#include "UObject/SoftObjectPtr.h"

FSoftObjectPtr::FSoftObjectPtr(const UObject* Object) : ObjectPath(Object), Cached(Object) {}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	ObjectPath = FSoftObjectPath(Object);
	Cached = Object;
	return *this;
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const FSoftObjectPath& InPath)
{
	ObjectPath = InPath;
	Cached.Reset();
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Object = Cached.Get())
	{
		return Object;
	}
	// The cache is empty or its object is gone, so the path is resolved again; this also finds an
	// object loaded since the last call.
	UObject* Found = ObjectPath.ResolveObject();
	Cached = Found;
	return Found;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
	if (UObject* Object = Get())
	{
		return Object;
	}
	UObject* Loaded = ObjectPath.TryLoad();
	Cached = Loaded;
	return Loaded;
}

void FSoftObjectPtr::Reset()
{
	ObjectPath.Reset();
	Cached.Reset();
}
