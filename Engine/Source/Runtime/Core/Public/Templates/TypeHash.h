#pragma once

#include "CoreTypes.h"

#include <bit>
#include <cstring>
#include <type_traits>

/** Mixes a second hash into a first one; order matters, so (A, B) and (B, A) differ. */
FORCEINLINE constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9u;
	A += B;
	A -= B;
	A -= C;
	A ^= (C >> 13);
	B -= C;
	B -= A;
	B ^= (A << 8);
	C -= A;
	C -= B;
	C ^= (B >> 13);
	A -= B;
	A -= C;
	A ^= (C >> 12);
	B -= C;
	B -= A;
	B ^= (A << 16);
	C -= A;
	C -= B;
	C ^= (B >> 5);
	A -= B;
	A -= C;
	A ^= (C >> 3);
	B -= C;
	B -= A;
	B ^= (A << 10);
	C -= A;
	C -= B;
	C ^= (B >> 15);
	return C;
}

/** A cheaper combination for hashes that never leave the process. */
FORCEINLINE constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

template <typename T>
requires(std::is_integral_v<T> && sizeof(T) <= 4) FORCEINLINE constexpr uint32 GetTypeHash(T Value)
{
	return static_cast<uint32>(Value);
}

template <typename T>
requires(std::is_integral_v<T> && sizeof(T) == 8) FORCEINLINE constexpr uint32 GetTypeHash(T Value)
{
	const uint64 Bits = static_cast<uint64>(Value);
	return static_cast<uint32>(Bits) + (static_cast<uint32>(Bits >> 32) * 23);
}

template <typename T>
requires std::is_enum_v<T> FORCEINLINE constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

FORCEINLINE uint32 GetTypeHash(float Value)
{
	// +0 and -0 compare equal, so they must hash alike.
	return Value == 0.0f ? 0u : std::bit_cast<uint32>(Value);
}

FORCEINLINE uint32 GetTypeHash(double Value)
{
	return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64>(Value));
}

FORCEINLINE uint32 GetTypeHash(const void* Pointer)
{
	// Allocations are aligned, so the low bits carry little; fold them away.
	const UPTRINT Bits = reinterpret_cast<UPTRINT>(Pointer) >> 4;
	return GetTypeHash(static_cast<uint64>(Bits));
}

FORCEINLINE uint32 GetTypeHash(std::nullptr_t)
{
	return 0;
}

template <typename T>
requires(!std::is_void_v<T>) FORCEINLINE uint32 GetTypeHash(T* Pointer)
{
	return GetTypeHash(static_cast<const void*>(Pointer));
}
