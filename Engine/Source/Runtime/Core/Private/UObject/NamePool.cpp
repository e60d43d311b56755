#include "NamePool.h"

#include "Misc/Char.h"
#include "Templates/CoreChecks.h"

#include <mutex>

FNamePool& FNamePool::Get()
{
	// Built on first use: names are made from static initialisers in other modules.
	static FNamePool Pool;
	return Pool;
}

FNamePool::FNamePool()
{
	Entries.emplace_back(u"None");
	Indices.emplace(FoldCase(u"None", 4), NAME_None);
}

std::u16string FNamePool::FoldCase(const TCHAR* Text, int32 Length)
{
	std::u16string Folded(static_cast<size_t>(Length), u'\0');
	for (int32 Index = 0; Index < Length; ++Index)
	{
		Folded[Index] = FChar::ToLower(Text[Index]);
	}
	return Folded;
}

uint32 FNamePool::Find(const TCHAR* Text, int32 Length, bool bAdd)
{
	if (!Text || Length <= 0)
	{
		return NAME_None;
	}
	const std::u16string Key = FoldCase(Text, Length);
	{
		std::shared_lock Lock(Mutex);
		const auto Found = Indices.find(Key);
		if (Found != Indices.end())
		{
			return Found->second;
		}
	}
	if (!bAdd)
	{
		return NAME_None;
	}
	std::unique_lock Lock(Mutex);
	// Another thread may have added it between the two locks.
	const auto [It, bInserted] = Indices.emplace(Key, static_cast<uint32>(Entries.size()));
	if (bInserted)
	{
		Entries.emplace_back(Length, Text);
	}
	return It->second;
}

FString FNamePool::Resolve(uint32 Index) const
{
	std::shared_lock Lock(Mutex);
	if (Index >= Entries.size()) [[unlikely]]
	{
		FDebug_FatalErrorf(__FILE__, __LINE__, "FName index %u is not in the name table (%zu entries)", Index, Entries.size());
	}
	return Entries[Index];
}
