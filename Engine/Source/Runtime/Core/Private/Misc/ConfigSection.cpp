/*
 * Keeps key and value pairs in one ordered list where a key may occur several times, which is how
 * arrays are held. The operators of a config line map onto its editing methods, and lookups scan
 * from the front. Values are compared with case.
 */
#include "Misc/ConfigSection.h"

void FConfigSection::Add(const FName& Key, const FString& Value)
{
	Entries.Add(FConfigSectionEntry{Key, Value});
}

void FConfigSection::AddUnique(const FName& Key, const FString& Value)
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive))
		{
			return;
		}
	}
	Add(Key, Value);
}

// Leaves exactly one entry for the key, at the place of its first: with A=1, B=2, A=3, setting A
// to 9 gives A=9, B=2.
void FConfigSection::Set(const FName& Key, const FString& Value)
{
	int32 First = INDEX_NONE;
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Key == Key)
		{
			First = Index;
			break;
		}
	}
	if (First == INDEX_NONE)
	{
		Add(Key, Value);
		return;
	}
	Entries[First].Value = Value;
	// Going backwards keeps the indexes still to be visited valid after a removal.
	for (int32 Index = Entries.Num() - 1; Index > First; --Index)
	{
		if (Entries[Index].Key == Key)
		{
			Entries.RemoveAt(Index);
		}
	}
}

int32 FConfigSection::Remove(const FName& Key)
{
	return Entries.RemoveAll([&Key](const FConfigSectionEntry& Entry) { return Entry.Key == Key; });
}

int32 FConfigSection::RemoveValue(const FName& Key, const FString& Value)
{
	return Entries.RemoveAll([&Key, &Value](const FConfigSectionEntry& Entry)
	                         { return Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive); });
}

// Gives the first value when there are several. The pointer leads into Entries, so a later change
// to the section can invalidate it.
const FString* FConfigSection::Find(const FName& Key) const
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

TArray<FString> FConfigSection::MultiFind(const FName& Key) const
{
	TArray<FString> Values;
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			Values.Add(Entry.Value);
		}
	}
	return Values;
}

bool FConfigSection::Contains(const FName& Key) const
{
	return Find(Key) != nullptr;
}

int32 FConfigSection::Num() const
{
	return Entries.Num();
}

bool FConfigSection::IsEmpty() const
{
	return Entries.Num() == 0;
}

const TArray<FConfigSectionEntry>& FConfigSection::GetEntries() const
{
	return Entries;
}
