#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

struct FConfigLine;

/**
 * The text form of ini lines, the inverse of what FConfigLayer::Parse reads.
 *
 * A value is written as it stands when reading gives it back unchanged, otherwise in quotes with
 * \" \\ \n \r and \0 escaped, so every value round-trips. Section names and keys have no quoted
 * form: one that reading would change (a NUL, a line break, spaces at its ends, and for keys an
 * '=' or a leading operator or comment character) cannot be written, and callers refuse it.
 */
class CORE_API FConfigWriter
{
public:
	/** Why the name cannot head a section that reads back the same; empty when it can. */
	static FString WhyNotSectionName(const FString& Name);

	/** Why the key cannot start a line that reads back the same; empty when it can. */
	static FString WhyNotKey(const FName& Key);

	/** "[Name]\n"; the name must pass WhyNotSectionName. */
	static FString FormatSectionHeader(const FString& Name);

	/** "[op]Key=Value\n"; the key must pass WhyNotKey. */
	static FString FormatLine(const FConfigLine& Line);

	/** The value as written after '='. */
	static FString FormatValue(const FString& Value);

	/** The text with its control characters escaped, for messages. */
	static FString Printable(const FString& Text);
};
