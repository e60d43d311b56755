#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

#include <deque>
#include <shared_mutex>
#include <string>
#include <unordered_map>

/**
 * The table behind FName: one entry per case-folded spelling, holding the first spelling seen.
 * Readers share the lock; adding a name takes it alone. Entries are never removed, so an index
 * stays valid for the life of the process.
 */
class FNamePool
{
public:
	static FNamePool& Get();

	/** The index of the name, adding it if bAdd; NAME_None for empty text or when not found. */
	uint32 Find(const TCHAR* Text, int32 Length, bool bAdd);
	FString Resolve(uint32 Index) const;

private:
	FNamePool();

	static std::u16string FoldCase(const TCHAR* Text, int32 Length);

	mutable std::shared_mutex Mutex;
	std::deque<FString> Entries;
	std::unordered_map<std::u16string, uint32> Indices;
};
