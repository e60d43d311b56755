/*
 * Pairs a path, which is the identity of the reference, with a weak pointer to the object it
 * names. The untyped struct holds both; the template adds T by filtering each read through CastTo,
 * so a stored path is never checked against T until it is resolved.
 */
#pragma once

#include "UObject/ObjectCore.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtrTemplates.h"

// A soft reference: the path, and the object once found. It never keeps the object alive.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	explicit FSoftObjectPtr(const FSoftObjectPath& InPath) : ObjectPath(InPath) {}
	explicit FSoftObjectPtr(const UObject* Object);

	FSoftObjectPtr& operator=(const UObject* Object);
	FSoftObjectPtr& operator=(const FSoftObjectPath& InPath);

	UObject* Get() const;
	UObject* LoadSynchronous() const;
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool IsNull() const { return ObjectPath.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset();
	// Compares paths only, so a resolved and an unresolved reference to the same path are equal.
	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }

private:
	FSoftObjectPath ObjectPath;
	// Mutable so that the const lookups can update it.
	mutable FWeakObjectPtr Cached;
};

template <class T = UObject>
struct TSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(std::nullptr_t) {}
	TSoftObjectPtr(const FSoftObjectPath& InPath) : Soft(InPath) {}
	// reinterpret_cast compiles where T is only forward-declared, but it adjusts no address, so
	// the UObject base must sit at the very start of T.
	TSoftObjectPtr(const T* Object) : Soft(reinterpret_cast<const UObject*>(Object)) {}
	TSoftObjectPtr(const TObjectPtr<T>& Object) : Soft(reinterpret_cast<const UObject*>(Object.Get())) {}

	TSoftObjectPtr& operator=(const T* Object)
	{
		Soft = reinterpret_cast<const UObject*>(Object);
		return *this;
	}
	TSoftObjectPtr& operator=(const FSoftObjectPath& InPath)
	{
		Soft = InPath;
		return *this;
	}

	// The object if it is loaded and of class T.
	T* Get() const { return CastTo(Soft.Get()); }
	T* LoadSynchronous() const { return CastTo(Soft.LoadSynchronous()); }
	// Null when the object is not loaded or is not a T. Each use repeats the lookup and class
	// check, so keep Get() in a local for several accesses.
	T* operator->() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	bool IsNull() const { return Soft.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	// Uses the typed IsValid(), so a path to a loaded object of another class also counts as
	// pending here, though not in the untyped struct.
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { Soft.Reset(); }
	FSoftObjectPath ToSoftObjectPath() const { return Soft.ToSoftObjectPath(); }
	FString ToString() const { return Soft.ToString(); }
	FString GetAssetName() const { return Soft.ToSoftObjectPath().GetAssetName(); }
	FString GetLongPackageName() const { return Soft.ToSoftObjectPath().GetLongPackageName(); }
	bool operator==(const TSoftObjectPtr& Other) const { return Soft == Other.Soft; }

private:
	static T* CastTo(UObject* Object) { return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr; }

	FSoftObjectPtr Soft;
};
