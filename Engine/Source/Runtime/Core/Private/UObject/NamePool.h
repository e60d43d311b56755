#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

#include <atomic>
#include <mutex>

/**
 * The table behind FName: one entry per case-folded spelling, holding the first spelling seen.
 *
 * Thread contract: any thread may find, add and resolve names at any time. The spellings are
 * spread over shards by their hash. Finding a name that exists takes no lock and allocates
 * nothing: each shard's slots are atomic, and a shard that grows publishes a new table and keeps
 * the old one readable. Adding takes the shard's lock and, briefly, the lock of the entry list.
 * Resolving takes no lock: entries are never moved or removed, so an index and the text behind
 * it stay valid for the life of the process.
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
	// Open-addressed slots, each the entry's hash (high half) and index + 1 (low half); 0 is an
	// empty slot. A table never shrinks and is never freed, so readers may hold it while it is
	// replaced by a larger one.
	struct FSlotTable
	{
		uint32 Capacity; // a power of two
		std::atomic<uint64>* Slots;
		const FSlotTable* Replaced; // the smaller table this one replaced
	};
	struct FShard
	{
		std::mutex Mutex;
		std::atomic<const FSlotTable*> Table{nullptr};
		uint32 NumUsed = 0; // under Mutex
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
	uint32 FindInShard(const FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length) const;
	// Under the shard's lock.
	uint32 AddToShard(FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length);
	static void InsertSlot(const FSlotTable& Table, uint64 Slot);
	static void Grow(FShard& Shard);
	uint32 AppendEntry(const TCHAR* Text, int32 Length);
	const FEntry& EntryAt(uint32 Index) const;

	FShard Shards[NumShards];
	std::mutex AppendMutex;
	std::atomic<FEntry*> Chunks[MaxChunks] = {};
	std::atomic<uint32> NumEntries{0};
};
