/*
 * Sets the fixed-width integer and character types, the text-literal macros and the platform and
 * build switches.
 */
#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using UPTRINT = std::uintptr_t;
using PTRINT = std::intptr_t;

// Text is stored as 16-bit code units, as on the game's target platform.
using TCHAR = char16_t;
using ANSICHAR = char;
using UTF8CHAR = char8_t;
using UTF16CHAR = char16_t;
using UTF32CHAR = char32_t;

// The extra step expands a macro argument before u is pasted on; pasting directly in TEXT would
// turn TEXT(NAME) into uNAME.
#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))

#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_LINUX 1

#define UE_BUILD_SHIPPING 0
#define WITH_EDITOR 0
#define WITH_EDITORONLY_DATA 0

// Needs a real array: a pointer also compiles, but divides the pointer's size instead.
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))

#ifndef CORE_API
#define CORE_API
#endif
