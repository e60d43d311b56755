/*
 * Turns each argument of a formatting call into a tagged value, with overload resolution on
 * MakePrintfArg choosing the tag from the argument's static type. Strings and pointers are stored
 * as bare addresses, so what they point to must outlive the FPrintfArg.
 */
#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <type_traits>

class FString;

namespace UE::Core
{
	/** One argument of FString::Printf with the type it was passed as, so formatting can check it. */
	struct FPrintfArg
	{
		enum class EType : uint8
		{
			None,
			Signed,
			Unsigned,
			Double,
			WideString,
			NarrowString,
			Pointer,
		};

		EType Type = EType::None;
		/** The size in bytes of an integer argument, so %x of a negative int32 shows 32 bits. */
		uint8 IntegerSize = 0;
		/* Type says which member is in use; a default-constructed argument has type None and a
		   null Pointer. */
		union
		{
			int64 Signed;
			uint64 Unsigned;
			double Double;
			const TCHAR* WideString;
			const ANSICHAR* NarrowString;
			const void* Pointer = nullptr;
		};
	};

	template <typename T>
	requires(std::is_integral_v<T> || std::is_enum_v<T>) FPrintfArg MakePrintfArg(T Value)
	{
		FPrintfArg Arg;
		if constexpr (std::is_enum_v<T>)
		{
			/* An enum is passed on as its underlying type, so one based on uint8 becomes Unsigned
			   with size 1. */
			return MakePrintfArg(static_cast<std::underlying_type_t<T>>(Value));
		}
		else if constexpr (std::is_signed_v<T>)
		{
			Arg.Type = FPrintfArg::EType::Signed;
			/* Widening extends the sign, so an int32 of -1 fills all 64 bits; IntegerSize, here 4,
			   records how many bytes were really passed. */
			Arg.Signed = static_cast<int64>(Value);
		}
		else
		{
			Arg.Type = FPrintfArg::EType::Unsigned;
			Arg.Unsigned = static_cast<uint64>(Value);
		}
		Arg.IntegerSize = static_cast<uint8>(sizeof(T));
		return Arg;
	}

	template <typename T>
	requires std::is_floating_point_v<T> FPrintfArg MakePrintfArg(T Value)
	{
		FPrintfArg Arg;
		Arg.Type = FPrintfArg::EType::Double;
		Arg.Double = static_cast<double>(Value);
		return Arg;
	}

	inline FPrintfArg MakePrintfArg(const TCHAR* Value)
	{
		FPrintfArg Arg;
		Arg.Type = FPrintfArg::EType::WideString;
		Arg.WideString = Value;
		return Arg;
	}

	inline FPrintfArg MakePrintfArg(const ANSICHAR* Value)
	{
		FPrintfArg Arg;
		Arg.Type = FPrintfArg::EType::NarrowString;
		Arg.NarrowString = Value;
		return Arg;
	}

	inline FPrintfArg MakePrintfArg(const UTF8CHAR* Value)
	{
		return MakePrintfArg(reinterpret_cast<const ANSICHAR*>(Value));
	}

	/* Without these exclusions a non-const TCHAR* would match T* better than const TCHAR*, and be
	   tagged as an address instead of text. */
	template <typename T>
	requires(!std::is_same_v<std::remove_cv_t<T>, TCHAR> && !std::is_same_v<std::remove_cv_t<T>, ANSICHAR> &&
	         !std::is_same_v<std::remove_cv_t<T>, UTF8CHAR>) FPrintfArg MakePrintfArg(T* Value)
	{
		FPrintfArg Arg;
		Arg.Type = FPrintfArg::EType::Pointer;
		Arg.Pointer = static_cast<const void*>(Value);
		return Arg;
	}

	/* A literal nullptr cannot deduce T* and would be ambiguous among the string overloads, so it
	   needs its own. */
	inline FPrintfArg MakePrintfArg(std::nullptr_t)
	{
		FPrintfArg Arg;
		Arg.Type = FPrintfArg::EType::Pointer;
		Arg.Pointer = nullptr;
		return Arg;
	}

	/** Strings passed whole, rather than as *String, still print their text. */
	CORE_API FPrintfArg MakePrintfArg(const FString& Value);
}
