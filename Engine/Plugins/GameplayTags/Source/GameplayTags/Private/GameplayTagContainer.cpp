/*
 * Adds, removes and queries tags by scanning a plain list. HasTag follows the hierarchy, and
 * HasAny and HasAll inherit that from it; the Exact forms need the very same tag. AddTag drops
 * invalid tags and duplicates, which the equality test depends on.
 */
#include "GameplayTagContainer.h"

const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
	if (TagToAdd.IsValid() && !HasTagExact(TagToAdd))
	{
		GameplayTags.Add(TagToAdd);
	}
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove)
{
	return GameplayTags.Remove(TagToRemove) > 0;
}

// The match runs one way: holding A.B satisfies a query for A, but holding A does not satisfy one
// for A.B.
bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (Tag.MatchesTag(TagToCheck))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasTagExact(const FGameplayTag& TagToCheck) const
{
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (Tag.MatchesTagExact(TagToCheck))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& Other) const
{
	for (const FGameplayTag& Tag : Other)
	{
		if (HasTag(Tag))
		{
			return true;
		}
	}
	// An empty Other ends here with false, whereas HasAll and HasAllExact give true for it.
	return false;
}

bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& Other) const
{
	for (const FGameplayTag& Tag : Other)
	{
		if (!HasTag(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& Other) const
{
	for (const FGameplayTag& Tag : Other)
	{
		if (!HasTagExact(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
	// Without duplicates on either side, equal counts and one-way containment mean equal sets,
	// whatever their order.
	return Num() == Other.Num() && HasAllExact(Other);
}

FString FGameplayTagContainer::ToStringSimple() const
{
	FString Text;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (!Text.IsEmpty())
		{
			Text += TEXT(", ");
		}
		Text += Tag.ToString();
	}
	return Text;
}
