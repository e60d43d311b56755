/*
 * Gives a heap object or array exactly one owner, which destroys it through a deleter when the
 * owner is destroyed, reset or assigned over. Moves take the pointer with Exchange and leave the
 * source null, so its destructor then has nothing to delete. Replacement and destruction go
 * through Reset, while Release hands the raw pointer back and leaves deletion to the caller. The
 * deleter is a private base, so an empty one need not enlarge the pointer.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <type_traits>

template <typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;

	/* Lets the deleter follow when a pointer to a derived type is moved into a pointer to its
	   base. The delete then runs through T*, so T needs a virtual destructor if U is a different
	   class. */
	template <typename U>
	requires std::is_convertible_v<U*, T*> TDefaultDelete(const TDefaultDelete<U>&) {}

	void operator()(T* Pointer) const
	{
		/* A delete through an incomplete type could skip the destructor, so T must be fully
		   defined wherever this is instantiated. */
		static_assert(sizeof(T) > 0, "deleting an incomplete type");
		delete Pointer;
	}
};

template <typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Pointer) const
	{
		static_assert(sizeof(T) > 0, "deleting an incomplete type");
		delete[] Pointer;
	}
};

/** The single owner of a heap object, deleted when the owner goes. Moves, never copies. */
template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr : private Deleter
{
	/* Converting moves read the private Pointer of another instantiation, which is an unrelated
	   class to the compiler. */
	template <typename OtherT, typename OtherDeleter>
	friend class TUniquePtr;

public:
	TUniquePtr() = default;

	TUniquePtr(std::nullptr_t) {}

	explicit TUniquePtr(T* InPointer) : Pointer(InPointer) {}

	TUniquePtr(TUniquePtr&& Other) noexcept : Deleter(MoveTemp(Other.GetDeleter())), Pointer(Exchange(Other.Pointer, nullptr)) {}

	template <typename OtherT, typename OtherDeleter>
	requires std::is_convertible_v<OtherT*, T*> TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other)
	noexcept : Deleter(MoveTemp(Other.GetDeleter())), Pointer(Exchange(Other.Pointer, nullptr)) {}

	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	~TUniquePtr() { Reset(); }

	TUniquePtr& operator=(TUniquePtr&& Other) noexcept
	{
		if (this != &Other)
		{
			/* The old object must go before the deleter is replaced, because it has to be
			   destroyed by the deleter it was held with. */
			Reset(Exchange(Other.Pointer, nullptr));
			GetDeleter() = MoveTemp(Other.GetDeleter());
		}
		return *this;
	}

	template <typename OtherT, typename OtherDeleter>
	requires std::is_convertible_v<OtherT*, T*> TUniquePtr& operator=(TUniquePtr<OtherT, OtherDeleter>&& Other) noexcept
	{
		Reset(Exchange(Other.Pointer, nullptr));
		GetDeleter() = MoveTemp(Other.GetDeleter());
		return *this;
	}

	TUniquePtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	bool IsValid() const { return Pointer != nullptr; }
	explicit operator bool() const { return Pointer != nullptr; }
	T* Get() const { return Pointer; }
	T* operator->() const { return Pointer; }
	T& operator*() const { return *Pointer; }

	/** Gives up ownership without deleting. */
	[[nodiscard]] T* Release() { return Exchange(Pointer, nullptr); }

	void Reset(T* NewPointer = nullptr)
	{
		/* The new pointer is stored before the old object is deleted, so a destructor that reaches
		   back to this owner sees the new value. NewPointer must not be the pointer already held,
		   since that object is deleted here. */
		T* Old = Exchange(Pointer, NewPointer);
		if (Old)
		{
			GetDeleter()(Old);
		}
	}

	Deleter& GetDeleter() { return static_cast<Deleter&>(*this); }
	const Deleter& GetDeleter() const { return static_cast<const Deleter&>(*this); }

	bool operator==(const TUniquePtr& Other) const { return Pointer == Other.Pointer; }
	bool operator==(std::nullptr_t) const { return Pointer == nullptr; }

private:
	T* Pointer = nullptr;
};

/* Arrays have no converting move: indexing or delete[] through a base pointer is invalid for an
   array of derived objects. */
template <typename T, typename Deleter>
class TUniquePtr<T[], Deleter> : private Deleter
{
public:
	TUniquePtr() = default;

	explicit TUniquePtr(T* InPointer) : Pointer(InPointer) {}

	TUniquePtr(TUniquePtr&& Other) noexcept : Pointer(Exchange(Other.Pointer, nullptr)) {}

	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	~TUniquePtr() { Reset(); }

	TUniquePtr& operator=(TUniquePtr&& Other) noexcept
	{
		if (this != &Other)
		{
			Reset(Exchange(Other.Pointer, nullptr));
		}
		return *this;
	}

	bool IsValid() const { return Pointer != nullptr; }
	explicit operator bool() const { return Pointer != nullptr; }
	T* Get() const { return Pointer; }
	T& operator[](SIZE_T Index) const { return Pointer[Index]; }
	[[nodiscard]] T* Release() { return Exchange(Pointer, nullptr); }

	void Reset(T* NewPointer = nullptr)
	{
		T* Old = Exchange(Pointer, NewPointer);
		if (Old)
		{
			static_cast<Deleter&> (*this)(Old);
		}
	}

private:
	T* Pointer = nullptr;
};

template <typename T, typename... ArgTypes>
requires(!std::is_array_v<T>) TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}

/** An array of Size value-initialised elements. */
template <typename T>
requires std::is_unbounded_array_v<T> TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	/* The trailing parentheses value-initialise the elements, so an array of int32 starts as zeros
	   rather than indeterminate values. */
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
