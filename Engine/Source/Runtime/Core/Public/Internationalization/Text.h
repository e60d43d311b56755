#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

/**
 * Text shown to the player. There is one culture here (English), so a text is its display
 * string; copies share it. Numbers are formatted as that culture does: digits grouped by
 * thousands with ',', at most three fractional digits, rounded half to even.
 */
class CORE_API FText
{
public:
	FText();

	static const FText& GetEmpty();
	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(const FName& Name);
	static FText AsCultureInvariant(const FString& String);

	static FText AsNumber(int32 Value);
	static FText AsNumber(int64 Value);
	static FText AsNumber(uint32 Value);
	static FText AsNumber(uint64 Value);
	static FText AsNumber(float Value);
	static FText AsNumber(double Value);

	const FString& ToString() const { return *DisplayString; }
	bool IsEmpty() const { return DisplayString->IsEmpty(); }
	bool IsEmptyOrWhitespace() const;
	/** Whether the two texts show the same; case matters. */
	bool EqualTo(const FText& Other) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	/** Whether both are the same shared text, not merely equal. */
	bool IdenticalTo(const FText& Other) const { return DisplayString == Other.DisplayString; }
	bool IsCultureInvariant() const { return bIsCultureInvariant; }

private:
	explicit FText(FString&& String, bool bInCultureInvariant = false);

	TSharedRef<FString> DisplayString;
	bool bIsCultureInvariant = false;
};

CORE_API FString LexToString(const FText& Text);

// Literal text. Without a localisation pipeline the namespace and key only document the text.
#define NSLOCTEXT(Namespace, Key, Text) FText::FromString(FString(TEXT(Text)))
#define LOCTEXT(Key, Text) FText::FromString(FString(TEXT(Text)))
#define INVTEXT(Text) FText::AsCultureInvariant(FString(TEXT(Text)))
