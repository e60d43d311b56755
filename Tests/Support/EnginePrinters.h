/*
 * Supplies the PrintTo overloads that GoogleTest looks up when it describes a value. Text types
 * convert to UTF-8, while vectors, rotations, colours and points go through
 * EnginePrinters::Components, which labels each number. Containers and compound types print their
 * parts with testing::PrintToString, which leads back to these overloads.
 */
#pragma once

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// GoogleTest shows engine strings, names and math types as text in failure messages. Include this
// header wherever such values are compared.

inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*String) << '"';
}

// The prefix keeps a name apart from a string or text with the same characters.
inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << "FName(" << TCHAR_TO_UTF8(*Name.ToString()) << ')';
}

inline void PrintTo(const FText& Text, std::ostream* Stream)
{
	*Stream << "FText(" << TCHAR_TO_UTF8(*Text.ToString()) << ')';
}

// Works for nested arrays too, since an element that is itself an array comes back here: {{1, 2},
// {3}}. An empty array prints as {}.
template <typename ElementType, typename AllocatorType>
void PrintTo(const TArray<ElementType, AllocatorType>& Array, std::ostream* Stream)
{
	*Stream << '{';
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		*Stream << (Index ? ", " : "") << ::testing::PrintToString(Array[Index]);
	}
	*Stream << '}';
}

namespace EnginePrinters
{
	// Enough digits that two different values never print the same.
	template <typename T>
	void Components(std::ostream* Stream, std::initializer_list<std::pair<const char*, T>> Named)
	{
		// The stream belongs to the caller, so its precision is kept here and put back at the end.
		// The digits are 17 for double and 9 for float; integers ignore the setting.
		const std::streamsize Precision = Stream->precision(std::numeric_limits<T>::max_digits10);
		// The opening bracket serves as the first separator, giving (X=1, Y=2).
		const char* Separator = "(";
		for (const std::pair<const char*, T>& Component : Named)
		{
			*Stream << Separator << Component.first << '=' << Component.second;
			Separator = ", ";
		}
		*Stream << ')';
		Stream->precision(Precision);
	}
}

namespace UE::Math
{
	// Argument-dependent lookup searches the namespace of the vector type, so this overload has to
	// live in UE::Math.
	template <typename T>
	void PrintTo(const TVector<T>& Vector, std::ostream* Stream)
	{
		EnginePrinters::Components<T>(Stream, {{"X", Vector.X}, {"Y", Vector.Y}, {"Z", Vector.Z}});
	}
}

inline void PrintTo(const FRotator& Rotator, std::ostream* Stream)
{
	EnginePrinters::Components<double>(Stream, {{"P", Rotator.Pitch}, {"Y", Rotator.Yaw}, {"R", Rotator.Roll}});
}

inline void PrintTo(const FQuat& Quat, std::ostream* Stream)
{
	EnginePrinters::Components<double>(Stream, {{"X", Quat.X}, {"Y", Quat.Y}, {"Z", Quat.Z}, {"W", Quat.W}});
}

inline void PrintTo(const FTransform& Transform, std::ostream* Stream)
{
	*Stream << "(Rotation=" << ::testing::PrintToString(Transform.GetRotation())
	        << ", Translation=" << ::testing::PrintToString(Transform.GetTranslation())
	        << ", Scale3D=" << ::testing::PrintToString(Transform.GetScale3D()) << ')';
}

inline void PrintTo(const FColor& Color, std::ostream* Stream)
{
	// The channels are widened to int because a stream writes a byte as a character: 65 would
	// appear as A.
	EnginePrinters::Components<int>(Stream, {{"R", Color.R}, {"G", Color.G}, {"B", Color.B}, {"A", Color.A}});
}

inline void PrintTo(const FLinearColor& Color, std::ostream* Stream)
{
	EnginePrinters::Components<float>(Stream, {{"R", Color.R}, {"G", Color.G}, {"B", Color.B}, {"A", Color.A}});
}

inline void PrintTo(const FIntPoint& Point, std::ostream* Stream)
{
	EnginePrinters::Components<int32>(Stream, {{"X", Point.X}, {"Y", Point.Y}});
}

// The corners use the FIntPoint overload: (Min=(X=0, Y=0), Max=(X=4, Y=2)).
inline void PrintTo(const FIntRect& Rect, std::ostream* Stream)
{
	*Stream << "(Min=" << ::testing::PrintToString(Rect.Min) << ", Max=" << ::testing::PrintToString(Rect.Max) << ')';
}
