/*
 * Turns a combination of shader options into a single number and back, and into compiler defines.
 * A dimension class supplies its value type, its count, its define name and conversions to and
 * from an id; TShaderPermutationDomain holds one value per dimension. The id is a mixed-radix
 * number with one digit per dimension, so reordering dimensions or changing a count renumbers the
 * permutations. The work is done by templates that recurse over the dimension list at compile
 * time.
 */
#pragma once

#include "CoreMinimal.h"
#include "ShaderCore.h"

#include <tuple>

// A dimension that is on or off: class FUseX : SHADER_PERMUTATION_BOOL("USE_X");
struct FShaderPermutationBool
{
	using Type = bool;
	static constexpr int32 PermutationCount = 2;
	static int32 ToDimensionValueId(bool bValue) { return bValue ? 1 : 0; }
	static bool FromDimensionValueId(int32 Id) { return Id != 0; }
	static int32 ToDefineValue(bool bValue) { return bValue ? 1 : 0; }
};

// A dimension of Count values 0 .. Count - 1: class FLevel : SHADER_PERMUTATION_INT("LEVEL", 3);
template <int32 Count>
struct TShaderPermutationInt
{
	using Type = int32;
	static constexpr int32 PermutationCount = Count;
	// The value is its own id and is not range-checked here. It must stay below Count: with Count
	// 3, a value of 3 would carry into the next dimension's digit.
	static int32 ToDimensionValueId(int32 Value) { return Value; }
	static int32 FromDimensionValueId(int32 Id) { return Id; }
	static int32 ToDefineValue(int32 Value) { return Value; }
};

// Supplies the base class and the body, while the user writes the class name before it and the
// semicolon after. Every use thus makes a distinct class, which the domain needs to tell
// dimensions apart.
#define SHADER_PERMUTATION_BOOL(InDefineName)                                                                                              \
public                                                                                                                                     \
	FShaderPermutationBool                                                                                                                 \
	{                                                                                                                                      \
	public:                                                                                                                                \
		static constexpr const TCHAR* DefineName = TEXT(InDefineName);                                                                     \
	}

#define SHADER_PERMUTATION_INT(InDefineName, Count)                                                                                        \
public                                                                                                                                     \
	TShaderPermutationInt<Count>                                                                                                           \
	{                                                                                                                                      \
	public:                                                                                                                                \
		static constexpr const TCHAR* DefineName = TEXT(InDefineName);                                                                     \
	}

// The permutations of a shader: every combination of its dimensions' values, numbered with the
// first dimension varying fastest. No dimension means exactly one permutation, id 0.
template <typename... Dimensions>
class TShaderPermutationDomain
{
public:
	// The leading 1 makes the product of an empty list 1; a bool and an int of 3 give 2 * 3 = 6.
	static constexpr int32 PermutationCount = (1 * ... * Dimensions::PermutationCount);

	// The tuple value-initialises its elements, so bool and int dimensions start at false and 0,
	// which is id 0.
	TShaderPermutationDomain() = default;

	explicit TShaderPermutationDomain(int32 PermutationId)
	{
		// An id past the end would otherwise wrap in the modulo steps and pass for another
		// permutation.
		checkf(PermutationId >= 0 && PermutationId < PermutationCount, TEXT("permutation %d of %d"), PermutationId, PermutationCount);
		FromId<0>(PermutationId);
	}

	template <typename Dimension>
	void Set(typename Dimension::Type Value)
	{
		std::get<Index<Dimension>()>(Values) = Value;
	}

	template <typename Dimension>
	typename Dimension::Type Get() const
	{
		return std::get<Index<Dimension>()>(Values);
	}

	int32 ToDimensionValueId() const { return ToId<0>(); }

	// Defines each dimension's name to its value.
	void ModifyCompilationEnvironment(FShaderCompilerEnvironment& Environment) const { SetDefines<0>(Environment); }

private:
	// Peels off the lowest digit and hands on the quotient. For a bool then an int of 3, id 5
	// gives 5 % 2 = 1, so true, then 5 / 2 = 2, so level 2.
	template <size_t At>
	void FromId(int32 Rest)
	{
		if constexpr (At < sizeof...(Dimensions))
		{
			using Dimension = std::tuple_element_t<At, std::tuple<Dimensions...>>;
			std::get<At>(Values) = Dimension::FromDimensionValueId(Rest % Dimension::PermutationCount);
			FromId<At + 1>(Rest / Dimension::PermutationCount);
		}
	}

	// Finds a dimension's position by its class. Looking up the tuple by value type would not do,
	// since several dimensions may share bool.
	template <typename Dimension, size_t At = 0>
	static constexpr size_t Index()
	{
		static_assert(At < sizeof...(Dimensions), "the dimension is not part of this domain");
		if constexpr (std::is_same_v<Dimension, std::tuple_element_t<At, std::tuple<Dimensions...>>>)
		{
			return At;
		}
		else
		{
			return Index<Dimension, At + 1>();
		}
	}

	// Reverses FromId, building from the last dimension back: true and level 2 give 1 + 2 * (2 + 3
	// * 0) = 5.
	template <size_t At>
	int32 ToId() const
	{
		if constexpr (At == sizeof...(Dimensions))
		{
			return 0;
		}
		else
		{
			using Dimension = std::tuple_element_t<At, std::tuple<Dimensions...>>;
			return Dimension::ToDimensionValueId(std::get<At>(Values)) + Dimension::PermutationCount * ToId<At + 1>();
		}
	}

	template <size_t At>
	void SetDefines(FShaderCompilerEnvironment& Environment) const
	{
		if constexpr (At < sizeof...(Dimensions))
		{
			using Dimension = std::tuple_element_t<At, std::tuple<Dimensions...>>;
			// A repeated DefineName would keep only the later dimension's value, as SetDefine
			// replaces.
			Environment.SetDefine(Dimension::DefineName, Dimension::ToDefineValue(std::get<At>(Values)));
			SetDefines<At + 1>(Environment);
		}
	}

	// Holds values in the order of Dimensions, so one index serves both lists.
	std::tuple<typename Dimensions::Type...> Values;
};
