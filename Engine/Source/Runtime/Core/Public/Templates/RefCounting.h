/*
 * Keeps an intrusively counted object alive by pairing each AddRef with one Release. The count
 * lives in the object, so several wrappers made from the same raw pointer share it. Assignments
 * build a temporary and swap it in, leaving the old reference to the temporary's destructor.
 */
#pragma once

#include "CoreTypes.h"

#include <utility>

// A strong reference to an intrusively counted object: anything with AddRef() and Release(), where
// Release() frees the object once the last reference goes.
template <typename ReferencedType>
class TRefCountPtr
{
public:
	TRefCountPtr() = default;

	// Adds a reference of its own; it does not take over one the caller already holds.
	TRefCountPtr(ReferencedType* InReference) : Reference(InReference)
	{
		if (Reference)
		{
			Reference->AddRef();
		}
	}

	TRefCountPtr(const TRefCountPtr& Other) : TRefCountPtr(Other.Reference) {}

	template <typename OtherType>
	TRefCountPtr(const TRefCountPtr<OtherType>& Other) : TRefCountPtr(Other.GetReference())
	{
	}

	TRefCountPtr(TRefCountPtr&& Other) noexcept : Reference(std::exchange(Other.Reference, nullptr)) {}

	~TRefCountPtr()
	{
		if (Reference)
		{
			Reference->Release();
		}
	}

	TRefCountPtr& operator=(ReferencedType* InReference)
	{
		// The new reference is taken before the old one goes, so assigning the object already held
		// cannot drop its count to zero.
		TRefCountPtr Held(InReference);
		std::swap(Reference, Held.Reference);
		return *this;
	}

	TRefCountPtr& operator=(const TRefCountPtr& Other) { return *this = Other.Reference; }

	TRefCountPtr& operator=(TRefCountPtr&& Other) noexcept
	{
		TRefCountPtr Held(std::move(Other));
		std::swap(Reference, Held.Reference);
		return *this;
	}

	ReferencedType* operator->() const { return Reference; }
	ReferencedType& operator*() const { return *Reference; }
	operator ReferencedType*() const { return Reference; }

	ReferencedType* GetReference() const { return Reference; }
	bool IsValid() const { return Reference != nullptr; }

	void SafeRelease() { *this = nullptr; }

	friend bool operator==(const TRefCountPtr& Lhs, const TRefCountPtr& Rhs) { return Lhs.Reference == Rhs.Reference; }

private:
	ReferencedType* Reference = nullptr;
};
