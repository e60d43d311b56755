/*
 * Walks the linked field lists of a structure and its bases and hands out the fields of one type.
 * The constructor collects the chain of structures into an array, derived first, and
 * AdvanceToStruct then reads that array from its end, which puts base fields first. Field is null
 * once nothing is left, and both the iterator and the range built on it stop there. The iterator
 * holds bare pointers into the lists, so they must stay unchanged during a walk.
 */
#pragma once

#include "UObject/Struct.h"
#include "UObject/Field.h"

#include <type_traits>

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated = 0,
		IncludeDeprecated
	};
	enum InterfaceClassFlags
	{
		ExcludeInterfaces = 0,
		IncludeInterfaces
	};
}

// The fields of type T (properties, or functions) of a structure: the most basic structure's first,
// each structure's in declaration order.
template <class T>
class TFieldIterator
{
	// Properties hang on ChildProperties and other fields on Children; this picks the list and the
	// type of its links.
	static constexpr bool bIsProperty = std::is_base_of_v<FField, T>;
	using FFieldType = std::conditional_t<bIsProperty, FField, UField>;

public:
	explicit TFieldIterator(const UStruct* InStruct,
	                        EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper,
	                        EFieldIteratorFlags::DeprecatedPropertyFlags = EFieldIteratorFlags::IncludeDeprecated,
	                        EFieldIteratorFlags::InterfaceClassFlags = EFieldIteratorFlags::ExcludeInterfaces)
	{
		// For C derived from B derived from A the array becomes C, B, A and StructIndex starts at
		// 3, so A is read first. A null InStruct leaves the array empty and the iterator false.
		for (const UStruct* Struct = InStruct; Struct && NumStructs < MaxDepth; Struct = Struct->GetSuperStruct())
		{
			Structs[NumStructs++] = Struct;
			if (SuperClassFlags == EFieldIteratorFlags::ExcludeSuper)
			{
				break;
			}
		}
		StructIndex = NumStructs;
		AdvanceToStruct();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	TFieldIterator& operator++()
	{
		// Needs a current field, so test the iterator before stepping.
		Field = Field->Next;
		SkipOtherTypes();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	// Names the structure that holds the current field, so ask only while the iterator is true.
	const UStruct* GetStruct() const { return StructIndex < NumStructs ? Structs[StructIndex] : nullptr; }

private:
	static constexpr int32 MaxDepth = 64;

	static FFieldType* FirstOf(const UStruct* Struct)
	{
		if constexpr (bIsProperty)
		{
			return Struct->ChildProperties;
		}
		else
		{
			return Struct->Children;
		}
	}
	static bool IsWanted(FFieldType* Candidate)
	{
		if constexpr (bIsProperty)
		{
			return Candidate->template IsA<T>();
		}
		else
		{
			return Candidate->IsA(T::StaticClass());
		}
	}

	void AdvanceToStruct()
	{
		Field = nullptr;
		// Structures without a wanted field are passed over, so Field stays null only when none
		// are left.
		while (!Field && StructIndex > 0)
		{
			--StructIndex;
			Field = FirstOf(Structs[StructIndex]);
			while (Field && !IsWanted(Field))
			{
				Field = Field->Next;
			}
		}
	}
	void SkipOtherTypes()
	{
		while (Field && !IsWanted(Field))
		{
			Field = Field->Next;
		}
		if (!Field)
		{
			AdvanceToStruct();
		}
	}

	const UStruct* Structs[MaxDepth] = {};
	int32 NumStructs = 0;
	int32 StructIndex = 0;
	FFieldType* Field = nullptr;
};

template <class T>
class TFieldRange
{
public:
	explicit TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags SuperClassFlags = EFieldIteratorFlags::IncludeSuper)
	    : Struct(InStruct), Flags(SuperClassFlags)
	{
	}

	struct FIterator
	{
		TFieldIterator<T> It;
		// The argument is ignored: a loop ends when the left iterator runs out, whatever end()
		// returns.
		bool operator!=(const FIterator&) const { return bool(It); }
		void operator++() { ++It; }
		T* operator*() const { return *It; }
	};
	FIterator begin() const { return FIterator{TFieldIterator<T>(Struct, Flags)}; }
	FIterator end() const { return FIterator{TFieldIterator<T>(nullptr)}; }

private:
	const UStruct* Struct;
	EFieldIteratorFlags::SuperClassFlags Flags;
};
