/*
 * Groups a fixed number of values of different types into one object, with equality, hashing for
 * pairs and support for structured bindings. In the general form TTuple inherits one base per
 * value, tagged with its index, and Get finds a value by matching that base. Exactly two elements
 * select a specialisation with plain Key and Value fields and an ordering. The free get functions
 * forward to the member Get of either form.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

template <typename... Types>
struct TTuple;

namespace UE::Core::Private
{
	// Index is part of the type so that repeated value types stay distinct: a tuple of int32,
	// int32, float would otherwise inherit the same base twice, which C++ forbids.
	template <std::size_t Index, typename T>
	struct TTupleElement
	{
		T Value;
	};

	template <typename Indices, typename... Types>
	struct TTupleStorage;

	template <std::size_t... Indices, typename... Types>
	struct TTupleStorage<std::index_sequence<Indices...>, Types...> : TTupleElement<Indices, Types>...
	{
		TTupleStorage() = default;

		template <typename... ArgTypes>
		explicit TTupleStorage(ArgTypes&&... Args) : TTupleElement<Indices, Types>{Forward<ArgTypes>(Args)}...
		{
		}
	};

	// Callers give only Index; T is deduced from the one base that carries that index.
	template <std::size_t Index, typename T>
	T& GetElement(TTupleElement<Index, T>& Element)
	{
		return Element.Value;
	}

	template <std::size_t Index, typename T>
	const T& GetElement(const TTupleElement<Index, T>& Element)
	{
		return Element.Value;
	}
}

/** A fixed list of values of different types, read with Get<Index>(). */
template <typename... Types>
struct TTuple : UE::Core::Private::TTupleStorage<std::index_sequence_for<Types...>, Types...>
{
	using Super = UE::Core::Private::TTupleStorage<std::index_sequence_for<Types...>, Types...>;

	TTuple() = default;

	// The count check removes this constructor unless there is one argument per element, and
	// leaves the empty tuple to the default constructor.
	template <typename... ArgTypes>
	requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0) explicit TTuple(ArgTypes&&... Args)
	    : Super(Forward<ArgTypes>(Args)...)
	{
	}

	template <std::size_t Index>
	auto& Get()
	{
		return UE::Core::Private::GetElement<Index>(*this);
	}

	template <std::size_t Index>
	const auto& Get() const
	{
		return UE::Core::Private::GetElement<Index>(*this);
	}

	bool operator==(const TTuple& Other) const { return EqualFrom<0>(Other); }

	bool operator!=(const TTuple& Other) const { return !(*this == Other); }

private:
	// Stops at the first difference. With three elements it compares 0, 1 and 2, then EqualFrom<3>
	// returns true without Get<3> ever being instantiated.
	template <std::size_t Index>
	bool EqualFrom(const TTuple& Other) const
	{
		if constexpr (Index == sizeof...(Types))
		{
			return true;
		}
		else
		{
			return Get<Index>() == Other.template Get<Index>() && EqualFrom<Index + 1>(Other);
		}
	}
};

/** Two values named Key and Value: the element of maps. */
template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() = default;

	template <typename KeyArg, typename ValueArg>
	TTuple(KeyArg&& InKey, ValueArg&& InValue) : Key(Forward<KeyArg>(InKey)), Value(Forward<ValueArg>(InValue))
	{
	}

	template <std::size_t Index>
	auto& Get()
	{
		static_assert(Index < 2, "a pair has two elements");
		if constexpr (Index == 0)
		{
			return Key;
		}
		else
		{
			return Value;
		}
	}

	template <std::size_t Index>
	const auto& Get() const
	{
		// Reuses the non-const overload, which only forms a reference; the return type makes the
		// result const again.
		return const_cast<TTuple*>(this)->template Get<Index>();
	}

	bool operator==(const TTuple& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TTuple& Other) const { return !(*this == Other); }

	// Orders by Key, then Value, using only <. (1, 9) precedes (2, 0) by key; (2, 0) against (2,
	// 5) has neither key smaller, so 0 < 5 decides.
	bool operator<(const TTuple& Other) const { return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value); }
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Decay drops references and const, so the tuple holds its own values; a string literal is stored
// as a pointer to its characters.
template <typename... Types>
TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}

template <typename KeyType, typename ValueType>
uint32 GetTypeHash(const TTuple<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}

// Structured bindings: auto& [Key, Value] = Pair.

template <typename... Types>
struct std::tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
{
};

template <std::size_t Index, typename... Types>
struct std::tuple_element<Index, TTuple<Types...>>
{
	using type = std::tuple_element_t<Index, std::tuple<Types...>>;
};

template <std::size_t Index, typename... Types>
decltype(auto) get(TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

template <std::size_t Index, typename... Types>
decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

// Tuple is an lvalue inside the body, so MoveTemp is needed to let the caller move the element
// out.
template <std::size_t Index, typename... Types>
decltype(auto) get(TTuple<Types...>&& Tuple)
{
	return MoveTemp(Tuple.template Get<Index>());
}
