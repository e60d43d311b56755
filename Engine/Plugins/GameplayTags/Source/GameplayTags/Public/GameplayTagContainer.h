#pragma once

#include "CoreMinimal.h"
#include "GameplayTag.h"
#include "GameplayTagContainer.generated.h"

// A set of tags in the order they were added; each tag at most once.
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagContainer
{
	GENERATED_BODY()

	FGameplayTagContainer() = default;
	explicit FGameplayTagContainer(const FGameplayTag& Tag) { AddTag(Tag); }

	static const FGameplayTagContainer EmptyContainer;

	int32 Num() const { return GameplayTags.Num(); }
	bool IsEmpty() const { return GameplayTags.IsEmpty(); }
	bool IsValidIndex(int32 Index) const { return GameplayTags.IsValidIndex(Index); }
	FGameplayTag GetByIndex(int32 Index) const { return IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag(); }

	// An invalid tag or one already held is not added.
	void AddTag(const FGameplayTag& TagToAdd);
	bool RemoveTag(const FGameplayTag& TagToRemove);
	void Reset() { GameplayTags.Reset(); }

	// True when a held tag matches TagToCheck, parents included: {"A.B"}.HasTag("A").
	bool HasTag(const FGameplayTag& TagToCheck) const;
	bool HasTagExact(const FGameplayTag& TagToCheck) const;
	bool HasAny(const FGameplayTagContainer& Other) const;
	bool HasAll(const FGameplayTagContainer& Other) const;
	bool HasAllExact(const FGameplayTagContainer& Other) const;

	bool operator==(const FGameplayTagContainer& Other) const;

	FString ToStringSimple() const;

	auto begin() const { return GameplayTags.begin(); }
	auto end() const { return GameplayTags.end(); }

private:
	UPROPERTY()
	TArray<FGameplayTag> GameplayTags;
};
