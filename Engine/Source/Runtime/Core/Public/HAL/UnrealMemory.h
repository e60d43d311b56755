/*
 * Wraps the C library's memory calls so that a zero Count never reaches the copy, fill and compare
 * functions, and pairs aligned allocation with its release.
 */
#pragma once

#include "CoreTypes.h"

#include <cstdlib>
#include <cstring>

/** The engine's raw memory functions, over the C library's. */
struct FMemory
{
	/* The C functions need valid pointers even for zero bytes; testing Count lets empty ranges
	   pass null. */
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memmove(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memset(void* Dest, uint8 Value, SIZE_T Count) { return Count ? std::memset(Dest, Value, Count) : Dest; }
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return Count ? std::memcmp(A, B, Count) : 0; }

	/* Given a pointer variable, this clears the pointer itself, not its target. */
	template <typename T>
	static FORCEINLINE void Memzero(T& Value)
	{
		Memzero(&Value, sizeof(T));
	}

	/** Aligned to at least Alignment (a power of two); free with Free. */
	static void* Malloc(SIZE_T Count, uint32 Alignment = 16)
	{
		const SIZE_T Align = Alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : Alignment;
		/* Rounds the size up to a multiple of Align: 20 bytes at 16 gives 35 / 16 * 16 = 32. */
		return std::aligned_alloc(Align, (Count + Align - 1) / Align * Align);
	}

	static void Free(void* Original) { std::free(Original); }
};
