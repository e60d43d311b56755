/*
 * Wraps a class pointer and filters it on the way in. A raw UClass goes through Accept at run
 * time, while another TSubclassOf is taken as it is once the compiler has shown that its type
 * converts to T. A rejected class leaves no error, only null, so callers test the result before
 * using it.
 */
#pragma once

#include "UObject/Class.h"

#include <cstddef>

// A class that is T or a child of T. Any other class given to it is dropped: it holds null instead.
template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From) : Class(Accept(From)) {}
	// No run-time check is needed: Other's class was already held to U, and U* converts to T*.
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get())
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = Accept(From);
		return *this;
	}
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf& operator=(const TSubclassOf<U>& Other)
	{
		Class = Other.Get();
		return *this;
	}

	UClass* Get() const { return Class; }
	UClass* operator*() const { return Class; }
	UClass* operator->() const { return Class; }
	operator UClass*() const { return Class; }
	explicit operator bool() const { return Class != nullptr; }

	// The downcast relies on Accept having kept out classes that do not derive from T.
	T* GetDefaultObject() const { return Class ? static_cast<T*>(Class->GetDefaultObject()) : nullptr; }

	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	bool operator==(const UClass* Other) const { return Class == Other; }
	friend uint32 GetTypeHash(const TSubclassOf& Value) { return GetTypeHash(static_cast<const void*>(Value.Class)); }

private:
	static UClass* Accept(UClass* From) { return From && From->IsChildOf(T::StaticClass()) ? From : nullptr; }

	UClass* Class = nullptr;
};
