#pragma once

#include "ParseCursor.h"
#include "Specifier.h"

#include <vector>

// Reads the parenthesised list after UCLASS, USTRUCT, UENUM, UPROPERTY, UFUNCTION, UPARAM and UMETA.
class FSpecifierParser
{
public:
	explicit FSpecifierParser(FParseCursor& InCursor);

	// At '(': reads to the matching ')'. False after a syntax error, reported.
	bool ParseList(std::vector<FSpecifier>& OutSpecifiers);

private:
	bool ParseSpecifier(FSpecifier& OutSpecifier);
	bool ParseValue(FSpecifier& OutSpecifier);

	FParseCursor& Cursor;
};
