#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

/** One "Key=Value" of a section; a key given several times holds an array. */
struct FConfigSectionEntry
{
	FName Key;
	FString Value;
};

/**
 * The keys of one configuration section in file order. Keys compare without case (they are
 * names); values compare exactly.
 */
class CORE_API FConfigSection
{
public:
	/** Appends a value, even one the key already has. */
	void Add(const FName& Key, const FString& Value);

	/** Appends a value unless the key already has exactly that value. */
	void AddUnique(const FName& Key, const FString& Value);

	/** Makes Value the key's only value, in the place of its first one (or at the end). */
	void Set(const FName& Key, const FString& Value);

	/** Removes every value of the key; returns how many. */
	int32 Remove(const FName& Key);

	/** Removes the key's entries equal to Value; returns how many. */
	int32 RemoveValue(const FName& Key, const FString& Value);

	/** The key's first value, or null. */
	const FString* Find(const FName& Key) const;

	/** Every value of the key, in order. */
	TArray<FString> MultiFind(const FName& Key) const;

	bool Contains(const FName& Key) const;
	int32 Num() const;
	bool IsEmpty() const;
	const TArray<FConfigSectionEntry>& GetEntries() const;

private:
	TArray<FConfigSectionEntry> Entries;
};
