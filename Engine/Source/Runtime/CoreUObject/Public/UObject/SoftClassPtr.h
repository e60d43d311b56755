/*
 * Wraps an untyped soft pointer and checks the class on reading, not on storing: any path or class
 * can be assigned, and Get and LoadSynchronous pass what they find through CastTo.
 */
#pragma once

#include "UObject/Class.h"
#include "UObject/SoftObjectPtr.h"

// A soft reference to a class that is T or a child of it.
template <class T = UObject>
struct TSoftClassPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(std::nullptr_t) {}
	TSoftClassPtr(const FSoftObjectPath& InPath) : Soft(InPath) {}
	TSoftClassPtr(const UClass* Class) : Soft(reinterpret_cast<const UObject*>(Class)) {}

	TSoftClassPtr& operator=(const UClass* Class)
	{
		Soft = reinterpret_cast<const UObject*>(Class);
		return *this;
	}

	UClass* Get() const { return CastTo(Soft.Get()); }
	UClass* LoadSynchronous() const { return CastTo(Soft.LoadSynchronous()); }
	explicit operator bool() const { return Get() != nullptr; }
	bool IsNull() const { return Soft.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { Soft.Reset(); }
	FSoftObjectPath ToSoftObjectPath() const { return Soft.ToSoftObjectPath(); }
	FString ToString() const { return Soft.ToString(); }
	bool operator==(const TSoftClassPtr& Other) const { return Soft == Other.Soft; }

private:
	static UClass* CastTo(UObject* Object)
	{
		UClass* Class = Object && Object->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Object) : nullptr;
		// A class outside T's hierarchy reads as null while the path stays set, so IsNull() is
		// false and IsPending() remains true even though that class is already loaded.
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}

	FSoftObjectPtr Soft;
};
