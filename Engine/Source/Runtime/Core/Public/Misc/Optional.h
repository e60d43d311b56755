/*
 * Stores a value inside the optional itself, in raw aligned bytes, with a flag telling whether an
 * object currently lives there. Construction and assignment from values go through Emplace, while
 * Reset ends the object's lifetime. The flag and the storage must change together, because the
 * destructor, the comparisons and the accessors rely on the flag alone.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/CoreChecks.h"
#include "Templates/UnrealTemplate.h"

#include <new>
#include <type_traits>

/** Tag for the TOptional constructor that leaves it unset, read better than TOptional<T>(). */
struct FNullOpt
{
	// Taking an int leaves the tag without a default constructor, so empty braces cannot turn into
	// a FNullOpt.
	explicit constexpr FNullOpt(int) {}
};

inline constexpr FNullOpt NullOpt{0};

/** A value that may be absent. Reading an unset optional's value is a fatal error. */
template <typename OptionalType>
class TOptional
{
public:
	TOptional() = default;

	TOptional(FNullOpt) {}

	TOptional(const OptionalType& InValue) { Emplace(InValue); }
	TOptional(OptionalType&& InValue) { Emplace(MoveTempIfPossible(InValue)); }

	template <typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args)
	{
		Emplace(Forward<ArgTypes>(Args)...);
	}

	TOptional(const TOptional& Other) requires std::is_copy_constructible_v<OptionalType>
	{
		if (Other.bIsSet)
		{
			Emplace(Other.GetValue());
		}
	}

	// The source stays set afterwards and holds its moved-from value; only its own Reset or
	// destructor ends that object.
	TOptional(TOptional&& Other) noexcept(std::is_nothrow_move_constructible_v<OptionalType>)
	{
		if (Other.bIsSet)
		{
			Emplace(MoveTempIfPossible(Other.GetValue()));
		}
	}

	~TOptional() { Reset(); }

	TOptional& operator=(const TOptional& Other) requires std::is_copy_constructible_v<OptionalType>
	{
		if (this != &Other)
		{
			Other.bIsSet ? (void)Emplace(Other.GetValue()) : Reset();
		}
		return *this;
	}

	TOptional& operator=(TOptional&& Other) noexcept(std::is_nothrow_move_constructible_v<OptionalType>)
	{
		if (this != &Other)
		{
			Other.bIsSet ? (void)Emplace(MoveTempIfPossible(Other.GetValue())) : Reset();
		}
		return *this;
	}

	TOptional& operator=(const OptionalType& InValue)
	{
		Emplace(InValue);
		return *this;
	}

	TOptional& operator=(OptionalType&& InValue)
	{
		Emplace(MoveTempIfPossible(InValue));
		return *this;
	}

	/** Destroys any held value and constructs a new one from the arguments. */
	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		// Build first: the arguments may refer to the value being replaced.
		OptionalType NewValue(Forward<ArgTypes>(Args)...);
		// Ends the old object's lifetime before its bytes are reused; without this its destructor
		// would never run.
		Reset();
		// This second construction means OptionalType must be movable or copyable even when it is
		// built in place.
		OptionalType* Value = new (&Storage) OptionalType(MoveTempIfPossible(NewValue));
		bIsSet = true;
		return *Value;
	}

	void Reset()
	{
		if (bIsSet)
		{
			// Cleared before the destructor runs, so a destructor that reaches back to this
			// optional finds it unset and cannot destroy the value twice.
			bIsSet = false;
			GetPointer()->~OptionalType();
		}
	}

	bool IsSet() const { return bIsSet; }
	explicit operator bool() const { return bIsSet; }

	OptionalType& GetValue()
	{
		CoreCheck(bIsSet, "TOptional::GetValue called on an unset optional");
		return *GetPointer();
	}

	const OptionalType& GetValue() const
	{
		CoreCheck(bIsSet, "TOptional::GetValue called on an unset optional");
		return *GetPointer();
	}

	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }

	/** The value if set, otherwise DefaultValue. */
	const OptionalType& Get(const OptionalType& DefaultValue) const { return bIsSet ? *GetPointer() : DefaultValue; }

	// Lets a caller test and read in one step, without the check in GetValue.
	OptionalType* GetPtrOrNull() { return bIsSet ? GetPointer() : nullptr; }
	const OptionalType* GetPtrOrNull() const { return bIsSet ? GetPointer() : nullptr; }

	friend bool operator==(const TOptional& A, const TOptional& B)
	{
		if (A.bIsSet != B.bIsSet)
		{
			return false;
		}
		// Both sides have the same state here: two unset optionals are equal, and the values are
		// compared only when both exist.
		return !A.bIsSet || *A.GetPointer() == *B.GetPointer();
	}

	friend bool operator!=(const TOptional& A, const TOptional& B) { return !(A == B); }

private:
	// The bytes are declared as unsigned char, so std::launder is needed to reach the object that
	// placement new created in them.
	OptionalType* GetPointer() { return std::launder(reinterpret_cast<OptionalType*>(&Storage)); }
	const OptionalType* GetPointer() const { return std::launder(reinterpret_cast<const OptionalType*>(&Storage)); }

	alignas(OptionalType) unsigned char Storage[sizeof(OptionalType)];
	bool bIsSet = false;
};
