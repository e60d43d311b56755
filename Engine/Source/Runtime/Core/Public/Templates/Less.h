/*
 * Function objects that compare two values, in ascending or descending order, using only
 * operator<.
 */
#pragma once

#include "Templates/UnrealTemplate.h"

/** Orders with operator<; the default predicate of the sorts. */
template <typename T = void>
struct TLess
{
	bool operator()(const T& A, const T& B) const { return A < B; }
};

/* Takes each operand in its own type, so mixed types compare without a conversion to T first. */
template <>
struct TLess<void>
{
	template <typename T, typename U>
	bool operator()(T&& A, U&& B) const
	{
		return Forward<T>(A) < Forward<U>(B);
	}
};

template <typename T = void>
struct TGreater
{
	bool operator()(const T& A, const T& B) const { return B < A; }
};

template <>
struct TGreater<void>
{
	template <typename T, typename U>
	bool operator()(T&& A, U&& B) const
	{
		return Forward<U>(B) < Forward<T>(A);
	}
};
