/*
 * Lets GoogleTest show strings, names, texts and arrays legibly in failure messages. It finds
 * these PrintTo overloads by argument-dependent lookup.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Core's text types.

inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << "FName(" << TCHAR_TO_UTF8(*Name.ToString()) << ')';
}

inline void PrintTo(const FText& Text, std::ostream* Stream)
{
	*Stream << "FText(" << TCHAR_TO_UTF8(*Text.ToString()) << ')';
}

template <typename ElementType, typename AllocatorType>
void PrintTo(const TArray<ElementType, AllocatorType>& Array, std::ostream* Stream)
{
	*Stream << '{';
	// PrintToString picks the printer for the element type, so an array of FString shows quoted
	// strings and nested arrays work too.
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		*Stream << (Index ? ", " : "") << ::testing::PrintToString(Array[Index]);
	}
	*Stream << '}';
}
