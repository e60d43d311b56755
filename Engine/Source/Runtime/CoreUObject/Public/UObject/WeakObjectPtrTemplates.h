/*
 * Gives FWeakObjectPtr a typed face. The wrapper stores only the untyped reference, turns a T
 * pointer into a UObject pointer on the way in and casts back on the way out. Validity is asked of
 * that reference on each call, so an earlier non-null result says nothing about a later one.
 */
#pragma once

#include "UObject/WeakObjectPtr.h"
#include "UObject/ObjectPtr.h"

#include <cstddef>
#include <type_traits>

template <class T = UObject, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	TWeakObjectPtr(const T* Object) : Weak(ToObject(Object)) {}
	TWeakObjectPtr(const TObjectPtr<T>& Object) : Weak(ToObject(Object.Get())) {}
	// Takes part only if U* converts to T*: a weak pointer to a child becomes one to its base, not
	// the reverse.
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Weak(Other.GetWeakObjectPtr())
	{
	}

	TWeakObjectPtr& operator=(const T* Object)
	{
		Weak = ToObject(Object);
		return *this;
	}
	TWeakObjectPtr& operator=(const TObjectPtr<T>& Object)
	{
		Weak = ToObject(Object.Get());
		return *this;
	}
	TWeakObjectPtr& operator=(std::nullptr_t)
	{
		Weak.Reset();
		return *this;
	}

	T* Get() const { return static_cast<T*>(Weak.Get()); }
	T* Get(bool bEvenIfGarbage) const { return static_cast<T*>(Weak.Get(bEvenIfGarbage)); }
	T* operator->() const { return Get(); }
	// Needs a live object: Get() may give null, so test first.
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Weak.IsValid(); }
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const { return Weak.IsValid(bEvenIfGarbage, bThreadsafeTest); }
	bool IsStale(bool bIncludingGarbage = true) const { return Weak.IsStale(bIncludingGarbage); }
	bool IsExplicitlyNull() const { return Weak.IsExplicitlyNull(); }
	void Reset() { Weak.Reset(); }

	template <class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		// Compares slot and serial number, so references to two different destroyed objects stay
		// unequal although both resolve to null.
		return Weak == Other.GetWeakObjectPtr();
	}
	// Compares the resolved object, so a stale reference equals a null T*.
	bool operator==(const T* Other) const { return Get() == Other; }
	// True for a stale reference too, unlike IsExplicitlyNull().
	bool operator==(std::nullptr_t) const { return !IsValid(); }
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.Weak); }

	const FWeakObjectPtr& GetWeakObjectPtr() const { return Weak; }

private:
	// T may be only declared here; its objects are always UObjects.
	static const UObject* ToObject(const T* Object) { return reinterpret_cast<const UObject*>(Object); }

	FWeakObjectPtr Weak;
};

template <class T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
