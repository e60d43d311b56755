#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

/** The key functions of a map's set of pairs: only the key takes part. */
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapKeyFuncs
{
	using KeyInitType = const KeyType&;
	using ElementInitType = const TPair<KeyType, ValueType>&;

	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

/**
 * A hashed map from unique keys to values, over a TSet of pairs. Iteration yields TPair elements
 * (Key, Value) in insertion order; removing a pair keeps the order of the others and does not
 * disturb running iterators. Value pointers returned by Find stay valid until the next add.
 */
template <typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator,
          typename KeyFuncs = TDefaultMapKeyFuncs<InKeyType, InValueType>>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using KeyConstPointerType = const KeyType&;

	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		Pairs.Reserve(static_cast<int32>(InitList.size()));
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Size

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	// Adding. Adding a key that is there replaces its value.

	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTempIfPossible(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTempIfPossible(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTempIfPossible(Key), MoveTempIfPossible(Value)); }

	/** Adds the key with a value-initialised value, replacing any value it had. */
	ValueType& Add(const KeyType& Key) { return Emplace(Key, ValueType()); }
	ValueType& Add(KeyType&& Key) { return Emplace(MoveTempIfPossible(Key), ValueType()); }

	ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }

	template <typename KeyArg, typename ValueArg = ValueType>
	ValueType& Emplace(KeyArg&& Key, ValueArg&& Value = ValueType())
	{
		const FSetElementId Id = Pairs.Add(ElementType(Forward<KeyArg>(Key), Forward<ValueArg>(Value)));
		return Pairs[Id].Value;
	}

	/** Returns the value of the key, adding a value-initialised one first if the key is missing. */
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, ValueType());
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(MoveTempIfPossible(Key), ValueType());
	}

	template <typename ValueArg>
	ValueType& FindOrAdd(const KeyType& Key, ValueArg&& Value)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, Forward<ValueArg>(Value));
	}

	void Append(const TMap& Other)
	{
		Reserve(Num() + Other.Num());
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Finding

	bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }

	ValueType* Find(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->Find(Key); }

	/** Returns a copy of the key's value, or a value-initialised value if the key is missing. */
	ValueType FindRef(KeyConstPointerType Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}

	/** Returns the key's value; a missing key is a fatal error. */
	ValueType& FindChecked(KeyConstPointerType Key)
	{
		ValueType* Found = Find(Key);
		if (!Found) [[unlikely]]
		{
			CoreContainerFatal("TMap::FindChecked: the key is not in the map");
		}
		return *Found;
	}

	const ValueType& FindChecked(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->FindChecked(Key); }

	ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	/** Returns the key of the first pair holding Value, or null. */
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	// Removing

	/** Removes the key; returns how many pairs went (0 or 1). */
	int32 Remove(KeyConstPointerType Key) { return Pairs.Remove(Key); }

	bool RemoveAndCopyValue(KeyConstPointerType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutRemovedValue = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyConstPointerType Key)
	{
		ValueType Result = MoveTempIfPossible(FindChecked(Key));
		Remove(Key);
		return Result;
	}

	// Whole-map queries

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		GenerateKeyArray(OutKeys);
		return OutKeys.Num();
	}

	void GenerateKeyArray(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
	}

	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutValues.Add(Pair.Value);
		}
	}

	template <typename PredicateType>
	TMap FilterByPredicate(PredicateType Predicate) const
	{
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Predicate(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	/** Whether both maps hold the same keys with equal values, whatever their order. */
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// Iteration

	template <bool bConst>
	class TBaseIterator
	{
	public:
		using SetIteratorType = typename TSet<ElementType, KeyFuncs>::template TBaseIterator<bConst>;
		using ItKeyType = std::conditional_t<bConst, const KeyType, KeyType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		explicit TBaseIterator(SetIteratorType InIterator) : Iterator(InIterator) {}

		TBaseIterator& operator++()
		{
			++Iterator;
			return *this;
		}

		explicit operator bool() const { return static_cast<bool>(Iterator); }
		ItElementType& operator*() const { return *Iterator; }
		ItElementType* operator->() const { return &*Iterator; }
		const KeyType& Key() const { return Iterator->Key; }
		ItValueType& Value() const { return Iterator->Value; }

		void RemoveCurrent() requires(!bConst) { Iterator.RemoveCurrent(); }

	private:
		SetIteratorType Iterator;
	};

	using TIterator = TBaseIterator<false>;
	using TConstIterator = TBaseIterator<true>;

	TIterator CreateIterator() { return TIterator(Pairs.CreateIterator()); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Pairs.CreateConstIterator()); }

	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	TSet<ElementType, KeyFuncs> Pairs;
};
