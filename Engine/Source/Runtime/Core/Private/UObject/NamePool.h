#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

/**
 * The table behind FName: one entry per case-folded spelling, holding the first spelling seen.
 *
 * Thread contract: any thread may find, add and resolve names at any time. The spellings are
 * spread over shards by their hash; finding a name that exists takes only its shard's lock,
 * shared, and allocates nothing. Adding takes the shard's lock alone and, briefly, the lock of
 * the entry list. Resolving takes no lock: entries are never moved or removed, so an index and
 * the text behind it stay valid for the life of the process.
 */
class FNamePool
{
public:
	static FNamePool& Get();

	/** The index of the name, adding it if bAdd; NAME_None for empty text or when not found. */
	uint32 Find(const TCHAR* Text, int32 Length, bool bAdd);
	/** The first spelling of the name at Index. */
	const FString& Resolve(uint32 Index) const;

private:
	struct FEntry
	{
		FString Text;
	};
	// An entry's place in a shard's open-addressed table; Index + 1, so that 0 is an empty slot.
	struct FSlot
	{
		uint32 Hash = 0;
		uint32 IndexPlusOne = 0;
	};
	struct FShard
	{
		mutable std::shared_mutex Mutex;
		FSlot* Slots = nullptr;
		uint32 Capacity = 0; // a power of two
		uint32 NumUsed = 0;
	};

	static constexpr uint32 NotFound = ~0u;
	static constexpr uint32 NumShardBits = 5;
	static constexpr uint32 NumShards = 1u << NumShardBits;
	static constexpr uint32 EntriesPerChunk = 16 * 1024;
	static constexpr uint32 MaxChunks = 4 * 1024;

	FNamePool();

	static uint32 HashFolded(const TCHAR* Text, int32 Length);
	static bool EqualsFolded(const FString& Entry, const TCHAR* Text, int32 Length);
	FShard& ShardOf(uint32 Hash) { return Shards[Hash >> (32 - NumShardBits)]; }
	// Under the shard's lock, shared or alone.
	uint32 FindInShard(const FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length) const;
	// Under the shard's lock alone.
	uint32 AddToShard(FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length);
	static void InsertSlot(FShard& Shard, FSlot Slot);
	static void Grow(FShard& Shard);
	uint32 AppendEntry(const TCHAR* Text, int32 Length);
	const FEntry& EntryAt(uint32 Index) const;

	FShard Shards[NumShards];
	std::mutex AppendMutex;
	std::atomic<FEntry*> Chunks[MaxChunks] = {};
	std::atomic<uint32> NumEntries{0};
};
