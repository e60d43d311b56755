#include "NamePool.h"

#include "Misc/Char.h"
#include "Templates/CoreChecks.h"

#include <array>
#include <cstring>

FNamePool& FNamePool::Get()
{
	// Built on first use: names are made from static initialisers in other modules. Never
	// destroyed: names are used during static destruction too.
	static FNamePool* Pool = new FNamePool;
	return *Pool;
}

FNamePool::FNamePool()
{
	const TCHAR* None = u"None";
	const uint32 Hash = HashFolded(None, 4);
	AddToShard(ShardOf(Hash), Hash, None, 4);
}

// FChar::ToLower, by table: it changes only characters below 256, and names are hashed and
// compared a character at a time.
static constexpr std::array<TCHAR, 256> LowerCaseTable = []
{
	std::array<TCHAR, 256> Table{};
	for (uint32 Code = 0; Code < 256; ++Code)
	{
		Table[Code] = FChar::ToLower(TCHAR(Code));
	}
	return Table;
}();

static uint32 FoldCase(TCHAR Char)
{
	return Char < 256 ? LowerCaseTable[Char] : Char;
}

// FoldWord for a word with a character of 128 or above.
[[gnu::noinline]] static uint64 FoldWordByTable(uint64 Word)
{
	uint64 Folded = 0;
	for (int32 Shift = 0; Shift < 64; Shift += 16)
	{
		Folded |= uint64(FoldCase(TCHAR(Word >> Shift))) << Shift;
	}
	return Folded;
}

// Four characters as one word, each folded in its own 16-bit lane; lanes past the text are zero.
static uint64 FoldWord(uint64 Word)
{
	constexpr uint64 NonAscii = 0xFF80FF80FF80FF80ull;
	if ((Word & NonAscii) != 0) [[unlikely]]
	{
		return FoldWordByTable(Word);
	}
	// Every lane is below 128, so adding to it carries into its bit 7, never into the next lane:
	// bit 7 ends up set from 'A' on and from one past 'Z' on, and where only the first holds,
	// 0x20 makes the letter lower case.
	const uint64 FromA = Word + 0x003F003F003F003Full;
	const uint64 PastZ = Word + 0x0025002500250025ull;
	return Word | ((FromA & ~PastZ & 0x0080008000800080ull) >> 2);
}

static uint64 MixWord(uint64 Hash, uint64 Word)
{
	return (Hash ^ FoldWord(Word)) * 0xff51afd7ed558ccdull;
}

uint32 FNamePool::HashFolded(const TCHAR* Text, int32 Length)
{
	// Four characters a step, so that the chain of multiplications is a quarter of the text's
	// length; then a final mix, so that the top bits (the shard) and the low bits (the slot) both
	// depend on every character.
	constexpr int32 CharsPerWord = int32(sizeof(uint64) / sizeof(TCHAR));
	uint64 Hash = uint64(Length) * 0x9e3779b97f4a7c15ull;
	int32 Index = 0;
	for (; Index + CharsPerWord <= Length; Index += CharsPerWord)
	{
		uint64 Word;
		std::memcpy(&Word, Text + Index, sizeof(Word));
		Hash = MixWord(Hash, Word);
	}
	if (Index < Length)
	{
		uint64 Word = 0;
		for (int32 Lane = 0; Index + Lane < Length; ++Lane)
		{
			Word |= uint64(Text[Index + Lane]) << (16 * Lane);
		}
		Hash = MixWord(Hash, Word);
	}
	Hash ^= Hash >> 33;
	Hash *= 0xc4ceb9fe1a85ec53ull;
	Hash ^= Hash >> 33;
	return uint32(Hash);
}

bool FNamePool::EqualsFolded(const FString& Entry, const TCHAR* Text, int32 Length)
{
	if (Entry.Len() != Length)
	{
		return false;
	}
	const TCHAR* EntryText = *Entry;
	// Most look-ups spell the name as it was first made.
	if (std::memcmp(EntryText, Text, sizeof(TCHAR) * Length) == 0)
	{
		return true;
	}
	for (int32 Index = 0; Index < Length; ++Index)
	{
		if (FoldCase(EntryText[Index]) != FoldCase(Text[Index]))
		{
			return false;
		}
	}
	return true;
}

uint32 FNamePool::Find(const TCHAR* Text, int32 Length, bool bAdd)
{
	if (!Text || Length <= 0)
	{
		return NAME_None;
	}
	const uint32 Hash = HashFolded(Text, Length);
	FShard& Shard = ShardOf(Hash);
	const uint32 Found = FindInShard(Shard, Hash, Text, Length);
	if (Found != NotFound || !bAdd)
	{
		return Found != NotFound ? Found : uint32(NAME_None);
	}
	std::lock_guard Lock(Shard.Mutex);
	// Another thread may have added it since.
	const uint32 Added = FindInShard(Shard, Hash, Text, Length);
	return Added != NotFound ? Added : AddToShard(Shard, Hash, Text, Length);
}

static uint32 SlotHash(uint64 Slot)
{
	return uint32(Slot >> 32);
}

static uint32 SlotIndexPlusOne(uint64 Slot)
{
	return uint32(Slot);
}

uint32 FNamePool::FindInShard(const FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length) const
{
	const FSlotTable* Table = Shard.Table.load(std::memory_order_acquire);
	if (!Table)
	{
		return NotFound;
	}
	const uint32 Mask = Table->Capacity - 1;
	for (uint32 Probe = Hash & Mask;; Probe = (Probe + 1) & Mask)
	{
		const uint64 Slot = Table->Slots[Probe].load(std::memory_order_acquire);
		if (SlotIndexPlusOne(Slot) == 0)
		{
			return NotFound;
		}
		const uint32 Index = SlotIndexPlusOne(Slot) - 1;
		if (SlotHash(Slot) == Hash && EqualsFolded(EntryAt(Index).Text, Text, Length))
		{
			return Index;
		}
	}
}

uint32 FNamePool::AddToShard(FShard& Shard, uint32 Hash, const TCHAR* Text, int32 Length)
{
	const FSlotTable* Table = Shard.Table.load(std::memory_order_relaxed);
	if (!Table || (Shard.NumUsed + 1) * 2 > Table->Capacity)
	{
		Grow(Shard);
	}
	const uint32 Index = AppendEntry(Text, Length);
	InsertSlot(*Shard.Table.load(std::memory_order_relaxed), (uint64(Hash) << 32) | (Index + 1));
	++Shard.NumUsed;
	return Index;
}

void FNamePool::InsertSlot(const FSlotTable& Table, uint64 Slot)
{
	const uint32 Mask = Table.Capacity - 1;
	uint32 Probe = SlotHash(Slot) & Mask;
	while (SlotIndexPlusOne(Table.Slots[Probe].load(std::memory_order_relaxed)) != 0)
	{
		Probe = (Probe + 1) & Mask;
	}
	// Release: a reader that sees the slot sees the entry it names.
	Table.Slots[Probe].store(Slot, std::memory_order_release);
}

void FNamePool::Grow(FShard& Shard)
{
	const FSlotTable* Old = Shard.Table.load(std::memory_order_relaxed);
	const uint32 Capacity = Old ? Old->Capacity * 2 : 64;
	FSlotTable* Grown = new FSlotTable{Capacity, new std::atomic<uint64>[Capacity], Old};
	for (uint32 Index = 0; Index < Capacity; ++Index)
	{
		Grown->Slots[Index].store(0, std::memory_order_relaxed);
	}
	for (uint32 Index = 0; Old && Index < Old->Capacity; ++Index)
	{
		const uint64 Slot = Old->Slots[Index].load(std::memory_order_relaxed);
		if (SlotIndexPlusOne(Slot) != 0)
		{
			InsertSlot(*Grown, Slot);
		}
	}
	// The old table stays: a reader may still be probing it, and what it holds stays true.
	Shard.Table.store(Grown, std::memory_order_release);
}

uint32 FNamePool::AppendEntry(const TCHAR* Text, int32 Length)
{
	std::lock_guard Lock(AppendMutex);
	const uint32 Index = NumEntries.load(std::memory_order_relaxed);
	const uint32 ChunkIndex = Index / EntriesPerChunk;
	if (ChunkIndex >= MaxChunks) [[unlikely]]
	{
		FDebug_FatalErrorf(__FILE__, __LINE__, "FName: the name table is full (%u names)", Index);
	}
	FEntry* Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
	if (!Chunk)
	{
		Chunk = new FEntry[EntriesPerChunk];
		Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
	}
	FEntry& Entry = Chunk[Index % EntriesPerChunk];
	Entry.Text = FString(Length, Text);
	NumEntries.store(Index + 1, std::memory_order_release);
	return Index;
}

const FNamePool::FEntry& FNamePool::EntryAt(uint32 Index) const
{
	return Chunks[Index / EntriesPerChunk].load(std::memory_order_acquire)[Index % EntriesPerChunk];
}

const FString& FNamePool::Resolve(uint32 Index) const
{
	if (Index >= NumEntries.load(std::memory_order_acquire)) [[unlikely]]
	{
		FDebug_FatalErrorf(__FILE__, __LINE__, "FName index %u is not in the name table (%u entries)", Index,
		                   NumEntries.load(std::memory_order_relaxed));
	}
	return EntryAt(Index).Text;
}
