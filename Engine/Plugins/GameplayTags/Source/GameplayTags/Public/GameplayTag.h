#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameplayTag.generated.h"

class FOutputDevice;

// A hierarchical name such as "Tech.Plantae.Bark", valid only when the project declares it: an
// empty tag is None. "A.B" matches "A.B" and its parents "A"; exact matches ignore parents.
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

	FGameplayTag() = default;

	// The declared tag of that name; an empty tag when it is not declared, with an error logged
	// when bErrorIfNotFound.
	static FGameplayTag RequestGameplayTag(const FName& TagName, bool bErrorIfNotFound = true);

	static const FGameplayTag EmptyTag;

	bool IsValid() const { return TagName != NAME_None; }
	const FName& GetTagName() const { return TagName; }
	FString ToString() const { return TagName.ToString(); }

	// True for the same tag and for any of this tag's parents: "A.B".MatchesTag("A").
	bool MatchesTag(const FGameplayTag& TagToCheck) const;
	bool MatchesTagExact(const FGameplayTag& TagToCheck) const { return TagToCheck.IsValid() && TagName == TagToCheck.TagName; }

	// "A.B" for "A.B.C"; empty for a tag without a parent.
	FGameplayTag RequestDirectParent() const;

	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }

	// Reads "Tech.Bark", "\"Tech.Bark\"", "(TagName=\"Tech.Bark\")" or None; a tag the project does not
	// declare is refused with the problem written to ErrorText.
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

private:
	friend class UGameplayTagsManager;

	explicit FGameplayTag(const FName& InTagName) : TagName(InTagName) {}

	UPROPERTY(VisibleAnywhere)
	FName TagName;
};

inline uint32 GetTypeHash(const FGameplayTag& Tag)
{
	return GetTypeHash(Tag.GetTagName());
}
