#pragma once

#include "CoreMinimal.h"
#include "GameplayTag.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "GameplayTagsManager.generated.h"

// The tags the project declares, and their parents: "A.B.C" declares "A.B" and "A" as well. Game
// thread only.
UCLASS(config = Engine)
class GAMEPLAYTAGS_API UGameplayTagsManager : public UObject
{
	GENERATED_BODY()

public:
	// The one manager; made, with the project's tags read, on first use.
	static UGameplayTagsManager& Get();

	// Reads the project's tags afresh from Config/DefaultGameplayTags.ini; tags added natively stay.
	// A line that does not read, or a name that is not a tag, is left out with an error logged.
	void LoadGameplayTagTables();

	// Declares a tag from code, as a module may; its parents are declared with it. An invalid name
	// gives an empty tag with an error logged.
	FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = FString());

	FGameplayTag RequestGameplayTag(FName TagName, bool bErrorIfNotFound = true) const;
	bool IsDictionaryTag(FName TagName) const;

	// "A" and "A.B" for "A.B.C"; empty for an undeclared tag.
	FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;

	// The declared tags in name order.
	void RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const;

	// Letters, digits and '_' in parts separated by single dots, no dot first or last: "A.B_2".
	static bool IsValidGameplayTagString(const FString& TagString, FText* OutError = nullptr);

private:
	bool AddTag(FName TagName, const FString& Source);

	TSet<FName> NativeTags;
	TSet<FName> DeclaredTags;
};
