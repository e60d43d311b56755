/*
 * Treats the values of an enumeration as sets of bits: they can be combined, tested and changed
 * without casts at the call site. The macro defines free operators for one enumeration, so it is
 * invoked at namespace scope after the enumeration is declared. The four function templates cast
 * to the underlying integer type themselves and therefore also work on an enumeration the macro
 * was not applied to. The operators and the templates are constexpr, so flag sets can be built and
 * tested in constant expressions.
 */
#pragma once

#include <type_traits>

/** Gives a scoped enumeration the bitwise operators that a set of flags needs. */
#define ENUM_CLASS_FLAGS(Enum)                                                                                                             \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs)                                                                                 \
	{                                                                                                                                      \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                                        \
	}                                                                                                                                      \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs)                                                                                 \
	{                                                                                                                                      \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                                        \
	}                                                                                                                                      \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs)                                                                                 \
	{                                                                                                                                      \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                                        \
	}                                                                                                                                      \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs)                                                                                    \
	{                                                                                                                                      \
		return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                                              \
	}                                                                                                                                      \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs)                                                                                    \
	{                                                                                                                                      \
		return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                                              \
	}                                                                                                                                      \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs)                                                                                    \
	{                                                                                                                                      \
		return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                                              \
	}                                                                                                                                      \
	inline constexpr bool operator!(Enum E)                                                                                                \
	{                                                                                                                                      \
		return !(std::underlying_type_t<Enum>)E;                                                                                           \
	}                                                                                                                                      \
	inline constexpr Enum operator~(Enum E)                                                                                                \
	{                                                                                                                                      \
		return (Enum) ~(std::underlying_type_t<Enum>)E;                                                                                    \
	}

/* Both arguments deduce the same Enum, so mixing flags of two different enumerations does not
   compile. An empty Contains gives true for whatever Flags holds, since no bit is then required. */
template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	/* Comparing with Contains rather than with zero is what demands every bit. With Flags 5
	   (binary 101) and Contains 6 (110) the AND is 4, which differs from 6, so the result is
	   false. */
	return ((TUnderlying)Flags & (TUnderlying)Contains) == (TUnderlying)Contains;
}

/* One shared bit is enough. An empty Contains gives false, the opposite of EnumHasAllFlags, so the
   two are not interchangeable when the mask may be zero. */
template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	/* With Flags 5 (binary 101) and Contains 6 (110) the AND is 4, so this is true where
	   EnumHasAllFlags is false. */
	return ((TUnderlying)Flags & (TUnderlying)Contains) != 0;
}

/* Changes Flags in place and returns nothing; bits that are already set stay set, so adding a flag
   twice has no further effect. */
template <typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	/* For example, 1 with 6 added becomes 7. */
	Flags = (Enum)((TUnderlying)Flags | (TUnderlying)FlagsToAdd);
}

/* Clears the given bits in place. Bits that were not set are left clear, where toggling them with
   ^= would turn them on. */
template <typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	/* For a small underlying type such as uint8, ~ works on the promoted int and sets its high
	   bits too; the AND with Flags drops them before the cast back. Removing 2 from 7 leaves 5. */
	Flags = (Enum)((TUnderlying)Flags & ~(TUnderlying)FlagsToRemove);
}
