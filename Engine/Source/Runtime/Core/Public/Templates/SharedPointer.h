/*
 * Shares an object between owners through a separate controller that holds the shared and weak
 * counts. Strong and weak pointers alike carry the object's address and the controller's;
 * converting to another type changes only the address, so the controller still destroys what it
 * was created for. An object gets its controller once, from a raw pointer, a MakeShareable proxy
 * or MakeShared; further owners come from copying, pinning or AsShared. The private constructors
 * of the strong types take over a reference already counted, whereas the weak one adds its own.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/CoreChecks.h"
#include "Templates/SharedPointerInternals.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <type_traits>

// Reference-counted ownership: TSharedRef (never null), TSharedPtr (may be null), TWeakPtr (does
// not keep the object alive) and TSharedFromThis (lets an object hand out references to itself).
// The four are declared together because each one's conversions need the others. Counts are
// atomic, so references may be copied and released on any thread.

template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace SharedPointerInternals
{
	/** Passed by the cast functions to reach the aliasing constructors. */
	struct FAliasTag
	{
	};

	// Chosen when the object derives from TSharedFromThis, since a derived-to-base pointer
	// conversion ranks above one to void*. Other types fall to the empty overload below, so the
	// owners can make this call for any object.
	template <typename OwnerType, typename ObjectType, typename BaseType, ESPMode Mode>
	void EnableSharedFromThis(const OwnerType* Owner, const ObjectType* Object, const TSharedFromThis<BaseType, Mode>* Base)
	{
		if (Object)
		{
			Base->UpdateWeakReferenceInternal(*Owner, const_cast<ObjectType*>(Object));
		}
	}

	template <typename OwnerType>
	void EnableSharedFromThis(const OwnerType*, const void*, const void*)
	{
	}

	// Typed on the pointer as passed in, not on the owner's element type, so a TSharedPtr<Base>
	// made from a Derived* hands its deleter a Derived*.
	template <typename ObjectType>
	FReferenceControllerBase* NewDefaultController(ObjectType* Object)
	{
		return new TReferenceControllerWithDeleter<ObjectType, DefaultDeleter<ObjectType>>(Object, DefaultDeleter<ObjectType>());
	}
}

/** Shared ownership of an object that is always there. */
template <typename ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	using ElementType = ObjectType;

	/** Takes ownership of a new object; null is a fatal error. */
	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject) : Object(InObject), Controller(SharedPointerInternals::NewDefaultController(InObject))
	{
		CoreCheck(InObject != nullptr, "TSharedRef made from a null pointer");
		// Linked after Object and Controller are set, because it copies the controller from this
		// reference. No shared count is added in the constructor: a new controller already stands
		// for its first owner.
		SharedPointerInternals::EnableSharedFromThis(this, InObject, InObject);
	}

	template <typename OtherType, typename DeleterType>
	TSharedRef(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
	    : Object(Proxy.Object), Controller(new SharedPointerInternals::TReferenceControllerWithDeleter<OtherType, DeleterType>(
	                                Proxy.Object, MoveTemp(Proxy.Deleter)))
	{
		CoreCheck(Proxy.Object != nullptr, "TSharedRef made from a null pointer");
		SharedPointerInternals::EnableSharedFromThis(this, Proxy.Object, Proxy.Object);
	}

	TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller) { Controller->AddSharedReference(); }

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedRef(const TSharedRef<OtherType, Mode>& Other)
	    : Object(Other.Object), Controller(Other.Controller)
	{
		Controller->AddSharedReference();
	}

	template <typename OtherType>
	TSharedRef(SharedPointerInternals::FAliasTag, const TSharedRef<OtherType, Mode>& Owner, ObjectType* InObject)
	    : Object(InObject), Controller(Owner.Controller)
	{
		Controller->AddSharedReference();
	}

	// A moved-from reference keeps pointing at the object: a shared reference is never null.
	TSharedRef(TSharedRef&& Other) : TSharedRef(static_cast<const TSharedRef&>(Other)) {}

	~TSharedRef() { Controller->ReleaseSharedReference(); }

	TSharedRef& operator=(const TSharedRef& Other)
	{
		// The new reference is counted before the old one is dropped. With the old object at 1 and
		// the new at 2, the copy raises the new to 3 and, on leaving with the swapped pointers,
		// takes the old to 0; self-assignment ends where it began.
		TSharedRef Copy(Other);
		::Swap(Object, Copy.Object);
		::Swap(Controller, Copy.Controller);
		return *this;
	}

	// A move costs a full copy: the source keeps its count until it is destroyed or reassigned, so
	// IsUnique() is false after a move.
	TSharedRef& operator=(TSharedRef&& Other) { return *this = static_cast<const TSharedRef&>(Other); }

	ObjectType& Get() const { return *Object; }
	ObjectType* operator->() const { return Object; }
	ObjectType& operator*() const { return *Object; }
	int32 GetSharedReferenceCount() const { return Controller->GetSharedReferenceCount(); }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }
	bool IsValid() const { return true; }

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

private:
	template <typename, ESPMode>
	friend class TSharedRef;
	template <typename, ESPMode>
	friend class TSharedPtr;
	template <typename, ESPMode>
	friend class TWeakPtr;
	template <typename, ESPMode>
	friend class TSharedFromThis;
	template <typename OtherType, typename... ArgTypes>
	friend TSharedRef<OtherType> MakeShared(ArgTypes&&... Args);

	// Takes over a shared reference the caller has already counted, so it adds none. Calling it
	// without that count would release the object one owner too early.
	TSharedRef(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController)
	    : Object(InObject), Controller(InController)
	{
	}

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

/** Shared ownership of an object, or of nothing. */
template <typename ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	using ElementType = ObjectType;

	TSharedPtr() = default;

	TSharedPtr(std::nullptr_t) {}

	// Null gives an empty pointer with no controller. Each raw pointer must be handed over only
	// once: a second TSharedPtr made from it would have a controller of its own and destroy the
	// object again.
	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
	    : Object(InObject), Controller(InObject ? SharedPointerInternals::NewDefaultController(InObject) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InObject, InObject);
	}

	template <typename OtherType, typename DeleterType>
	TSharedPtr(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy) : Object(Proxy.Object)
	{
		// With a null object the deleter is never called, since no controller takes it.
		if (Proxy.Object)
		{
			Controller =
			    new SharedPointerInternals::TReferenceControllerWithDeleter<OtherType, DeleterType>(Proxy.Object, MoveTemp(Proxy.Deleter));
			SharedPointerInternals::EnableSharedFromThis(this, Proxy.Object, Proxy.Object);
		}
	}

	TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddReference(); }

	TSharedPtr(TSharedPtr&& Other) noexcept : Object(Exchange(Other.Object, nullptr)), Controller(Exchange(Other.Controller, nullptr)) {}

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
	    : Object(Other.Object), Controller(Other.Controller)
	{
		AddReference();
	}

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
	    : Object(Exchange(Other.Object, nullptr)), Controller(Exchange(Other.Controller, nullptr))
	{
	}

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
	    : Object(Other.Object), Controller(Other.Controller)
	{
		AddReference();
	}

	// An empty Owner forces a null Object, which keeps the rule that a non-null Object has a
	// controller. ToSharedRef depends on that rule when it uses Controller without a test.
	template <typename OtherType>
	TSharedPtr(SharedPointerInternals::FAliasTag, const TSharedPtr<OtherType, Mode>& Owner, ObjectType* InObject)
	    : Object(Owner.Controller ? InObject : nullptr), Controller(Owner.Controller)
	{
		AddReference();
	}

	~TSharedPtr() { ReleaseReference(); }

	TSharedPtr& operator=(const TSharedPtr& Other)
	{
		TSharedPtr Copy(Other);
		SwapWith(Copy);
		return *this;
	}

	TSharedPtr& operator=(TSharedPtr&& Other) noexcept
	{
		// Moved empties Other first and then carries this pointer's former object away, releasing
		// it at the end of the scope. A self-move gets its own value back.
		TSharedPtr Moved(MoveTemp(Other));
		SwapWith(Moved);
		return *this;
	}

	TSharedPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	bool IsValid() const { return Object != nullptr; }
	explicit operator bool() const { return Object != nullptr; }
	ObjectType* Get() const { return Object; }
	ObjectType* operator->() const { return Object; }
	ObjectType& operator*() const { return *Object; }
	int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

	void Reset()
	{
		// Releasing through a temporary means this pointer is already null if the object's
		// destructor looks at it.
		TSharedPtr Empty;
		SwapWith(Empty);
	}

	/** The same object as a reference; a null pointer is a fatal error. */
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		CoreCheck(IsValid(), "TSharedPtr::ToSharedRef called on a null pointer");
		// Counted here for the returned reference, whose constructor adds nothing: from 1 to 2, so
		// this pointer and the TSharedRef each have one to release.
		Controller->AddSharedReference();
		return TSharedRef<ObjectType, Mode>(Object, Controller);
	}

	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

private:
	template <typename, ESPMode>
	friend class TSharedPtr;
	template <typename, ESPMode>
	friend class TWeakPtr;
	template <typename, ESPMode>
	friend class TSharedFromThis;

	TSharedPtr(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController)
	    : Object(InObject), Controller(InController)
	{
	}

	void AddReference()
	{
		if (Controller)
		{
			Controller->AddSharedReference();
		}
	}

	void ReleaseReference()
	{
		if (Controller)
		{
			Controller->ReleaseSharedReference();
		}
	}

	void SwapWith(TSharedPtr& Other)
	{
		::Swap(Object, Other.Object);
		::Swap(Controller, Other.Controller);
	}

	ObjectType* Object = nullptr;
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
};

/** Observes a shared object without keeping it alive; Pin() gives a shared pointer or null. */
template <typename ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	using ElementType = ObjectType;

	TWeakPtr() = default;

	TWeakPtr(std::nullptr_t) {}

	// Only the weak count rises, which keeps the controller but not the object. An empty source
	// has no controller to count on.
	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
	    : Object(Shared.Object), Controller(Shared.Controller)
	{
		AddReference();
	}

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedRef<OtherType, Mode>& Shared)
	    : Object(Shared.Object), Controller(Shared.Controller)
	{
		AddReference();
	}

	TWeakPtr(const TWeakPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddReference(); }

	template <typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
	    : Object(Other.Object), Controller(Other.Controller)
	{
		AddReference();
	}

	TWeakPtr(TWeakPtr&& Other) noexcept : Object(Exchange(Other.Object, nullptr)), Controller(Exchange(Other.Controller, nullptr)) {}

	~TWeakPtr() { ReleaseReference(); }

	TWeakPtr& operator=(const TWeakPtr& Other)
	{
		TWeakPtr Copy(Other);
		SwapWith(Copy);
		return *this;
	}

	TWeakPtr& operator=(TWeakPtr&& Other) noexcept
	{
		TWeakPtr Moved(MoveTemp(Other));
		SwapWith(Moved);
		return *this;
	}

	TWeakPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	/** A shared pointer to the object while it lives, else null. Safe against a release on another thread. */
	TSharedPtr<ObjectType, Mode> Pin() const
	{
		// Testing and counting have to be a single operation: with a separate IsValid() check the
		// last owner could go on another thread in between. The count gained passes to the
		// returned pointer, whose private constructor adds none.
		if (Controller && Controller->ConditionallyAddSharedReference())
		{
			return TSharedPtr<ObjectType, Mode>(Object, Controller);
		}
		return TSharedPtr<ObjectType, Mode>();
	}

	// Can be out of date at once if another thread releases the last owner; call Pin() to use the
	// object.
	bool IsValid() const { return Controller && Controller->GetSharedReferenceCount() > 0; }
	// Distinguishes an expired pointer from an empty one, which is neither valid nor stale.
	bool IsStale() const { return Controller && Controller->GetSharedReferenceCount() == 0; }

	void Reset()
	{
		TWeakPtr Empty;
		SwapWith(Empty);
	}

	template <typename OtherType>
	bool HasSameObject(const OtherType* InOther) const
	{
		// Requires a live object because a freed address may be reused by a new one. An empty or
		// expired pointer therefore matches nothing, not even null.
		return IsValid() && static_cast<const void*>(Object) == static_cast<const void*>(InOther);
	}

	/** The address observed, whether or not the object still lives; only for identity. */
	const void* GetObjectAddress() const { return Object; }

	// Both pins last until the comparison is done. Expired and empty pointers pin to null, so they
	// compare equal to each other.
	bool operator==(const TWeakPtr& Other) const { return Pin().Get() == Other.Pin().Get(); }
	bool operator!=(const TWeakPtr& Other) const { return !(*this == Other); }

private:
	template <typename, ESPMode>
	friend class TWeakPtr;
	template <typename, ESPMode>
	friend class TSharedFromThis;

	// Unlike the private constructors of the shared types, this adds its own reference, since
	// UpdateWeakReferenceInternal passes a borrowed controller.
	TWeakPtr(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController)
	    : Object(InObject), Controller(InController)
	{
		AddReference();
	}

	void AddReference()
	{
		if (Controller)
		{
			Controller->AddWeakReference();
		}
	}

	void ReleaseReference()
	{
		if (Controller)
		{
			Controller->ReleaseWeakReference();
		}
	}

	void SwapWith(TWeakPtr& Other)
	{
		::Swap(Object, Other.Object);
		::Swap(Controller, Other.Controller);
	}

	ObjectType* Object = nullptr;
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
};

/** Lets an object owned by shared pointers make more of them from this. */
template <typename ObjectType, ESPMode Mode>
class TSharedFromThis
{
public:
	/** A reference to this object; fatal if the object is not owned by a shared pointer. */
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// The link is made only after construction, so a call from the object's own constructor
		// finds no owner and is fatal. Pinning holds the object until ToSharedRef has counted the
		// result.
		TSharedPtr<ObjectType, Mode> Shared = WeakThis.Pin();
		CoreCheck(Shared.IsValid(), "AsShared called on an object that no shared pointer owns");
		return Shared.ToSharedRef();
	}

	TSharedRef<const ObjectType, Mode> AsShared() const { return const_cast<TSharedFromThis*>(this)->AsShared(); }

	// Unlike AsShared, gives an empty weak pointer rather than failing when no owner exists yet.
	TWeakPtr<ObjectType, Mode> AsWeak() { return WeakThis; }
	TWeakPtr<const ObjectType, Mode> AsWeak() const { return WeakThis; }

	bool DoesSharedInstanceExist() const { return WeakThis.IsValid(); }

	/** Called as the first shared owner is made; later owners leave the link alone. */
	template <typename OwnerType, typename OtherType>
	void UpdateWeakReferenceInternal(const OwnerType& Owner, OtherType* Object) const
	{
		if (!WeakThis.IsValid())
		{
			WeakThis = TWeakPtr<ObjectType, Mode>(static_cast<ObjectType*>(Object), Owner.Controller);
		}
	}

protected:
	TSharedFromThis() = default;
	// A copy is a new object with owners of its own, so the link is not copied; assignment
	// likewise leaves the target's link in place.
	TSharedFromThis(const TSharedFromThis&) {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

	// AsShared() refers to the type named in TSharedFromThis; aliasing its controller with This
	// gives a reference to the more derived type.
	template <typename OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* This)
	{
		return TSharedRef<OtherType, Mode>(SharedPointerInternals::FAliasTag(), This->AsShared(), static_cast<OtherType*>(This));
	}

	template <typename OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* This)
	{
		return TSharedRef<const OtherType, Mode>(SharedPointerInternals::FAliasTag(), This->AsShared(),
		                                         static_cast<const OtherType*>(This));
	}

private:
	// Weak because a shared link would make the object own itself and never be destroyed. Mutable
	// because linking goes through const pointers.
	mutable TWeakPtr<ObjectType, Mode> WeakThis;
};

/** Creates the object and its counts in one allocation. */
template <typename ObjectType, typename... ArgTypes>
TSharedRef<ObjectType> MakeShared(ArgTypes&&... Args)
{
	// With the object and counts in one block, a remaining TWeakPtr keeps the object's memory
	// allocated after its destructor has run.
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<ObjectType>(Forward<ArgTypes>(Args)...);
	TSharedRef<ObjectType> Result(Controller->GetObjectPtr(), Controller);
	SharedPointerInternals::EnableSharedFromThis(&Result, Result.Object, Result.Object);
	return Result;
}

/** Wraps a raw pointer so that it converts into a shared pointer or reference that owns it. */
template <typename ObjectType>
SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
	// Nothing is counted until the proxy converts; convert it once, as with a raw pointer.
	return {Object, SharedPointerInternals::DefaultDeleter<ObjectType>()};
}

template <typename ObjectType, typename DeleterType>
SharedPointerInternals::TRawPtrProxy<ObjectType, DeleterType> MakeShareable(ObjectType* Object, DeleterType&& Deleter)
{
	return {Object, Forward<DeleterType>(Deleter)};
}

// No run-time type check is made, so the object must really be a ToType. The result shares From's
// count, and a null From gives null.
template <typename ToType, typename FromType, ESPMode Mode>
TSharedPtr<ToType, Mode> StaticCastSharedPtr(const TSharedPtr<FromType, Mode>& From)
{
	return TSharedPtr<ToType, Mode>(SharedPointerInternals::FAliasTag(), From, static_cast<ToType*>(From.Get()));
}

template <typename ToType, typename FromType, ESPMode Mode>
TSharedRef<ToType, Mode> StaticCastSharedRef(const TSharedRef<FromType, Mode>& From)
{
	return TSharedRef<ToType, Mode>(SharedPointerInternals::FAliasTag(), From, static_cast<ToType*>(&From.Get()));
}

template <typename ToType, typename FromType, ESPMode Mode>
TSharedPtr<ToType, Mode> ConstCastSharedPtr(const TSharedPtr<FromType, Mode>& From)
{
	return TSharedPtr<ToType, Mode>(SharedPointerInternals::FAliasTag(), From, const_cast<ToType*>(From.Get()));
}

template <typename ToType, typename FromType, ESPMode Mode>
TSharedRef<ToType, Mode> ConstCastSharedRef(const TSharedRef<FromType, Mode>& From)
{
	return TSharedRef<ToType, Mode>(SharedPointerInternals::FAliasTag(), From, const_cast<ToType*>(&From.Get()));
}

// Comparison and hashing, by object address

template <typename A, typename B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& Lhs, const TSharedPtr<B, Mode>& Rhs)
{
	// Compares addresses, not values. The built-in comparison converts a derived pointer to its
	// base first, so both views of one object are equal.
	return Lhs.Get() == Rhs.Get();
}

template <typename A, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& Lhs, std::nullptr_t)
{
	return !Lhs.IsValid();
}

template <typename A, typename B, ESPMode Mode>
bool operator==(const TSharedRef<A, Mode>& Lhs, const TSharedRef<B, Mode>& Rhs)
{
	return &Lhs.Get() == &Rhs.Get();
}

template <typename A, typename B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& Lhs, const TSharedRef<B, Mode>& Rhs)
{
	return Lhs.Get() == &Rhs.Get();
}

template <typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Pointer)
{
	// The cast selects the hash of a plain address, so a TSharedPtr and a TSharedRef of one type
	// to the same object hash alike.
	return GetTypeHash(static_cast<const void*>(Pointer.Get()));
}

template <typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Reference)
{
	return GetTypeHash(static_cast<const void*>(&Reference.Get()));
}

template <typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TWeakPtr<ObjectType, Mode>& Pointer)
{
	return GetTypeHash(Pointer.GetObjectAddress());
}
