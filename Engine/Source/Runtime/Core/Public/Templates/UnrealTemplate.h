#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

/** Casts to an rvalue; refuses constant or already-temporary arguments, which would silently copy. */
template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Object) noexcept
{
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

/** Like MoveTemp, but accepts constant objects and rvalues, for generic code. */
template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Object) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Object) noexcept
{
	return static_cast<T&&>(Object);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Object) noexcept
{
	static_assert(!std::is_lvalue_reference_v<T>, "Forward of an rvalue as an lvalue");
	return static_cast<T&&>(Object);
}

template <typename T>
FORCEINLINE constexpr void Swap(T& A, T& B) noexcept(std::is_nothrow_move_constructible_v<T>)
{
	T Temp = MoveTempIfPossible(A);
	A = MoveTempIfPossible(B);
	B = MoveTempIfPossible(Temp);
}

/** Returns a copy of the argument, so that a temporary can be passed where a value is moved from. */
template <typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(T&& Value)
{
	return std::decay_t<T>(Forward<T>(Value));
}

template <typename T, typename U = T>
FORCEINLINE constexpr T Exchange(T& Target, U&& NewValue)
{
	T OldValue = MoveTempIfPossible(Target);
	Target = Forward<U>(NewValue);
	return OldValue;
}

template <typename T>
FORCEINLINE constexpr const T& AsConst(T& Value) noexcept
{
	return Value;
}

/** Derive from this to forbid copying while keeping moves. */
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

public:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

#define UE_NONCOPYABLE(TypeName)                                                                                                           \
	TypeName(TypeName&&) = delete;                                                                                                         \
	TypeName(const TypeName&) = delete;                                                                                                    \
	TypeName& operator=(const TypeName&) = delete;                                                                                         \
	TypeName& operator=(TypeName&&) = delete;
