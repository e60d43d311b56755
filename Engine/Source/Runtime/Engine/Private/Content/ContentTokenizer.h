#pragma once

#include "CoreMinimal.h"
#include "Content/ContentStatement.h"
#include "Templates/Function.h"

// The lexical layer of the content formats: lines, words and names.
class ENGINE_API FContentTokenizer
{
public:
	// The statements of a file's text in line order, without blank lines and comment lines.
	static TArray<FContentStatement> SplitStatements(const FString& Text);
	// The same statements, each handed to Visit in turn until it returns false (false then). One
	// statement's storage serves every line, so a big file is read without a list of its lines.
	static bool ForEachStatement(const FString& Text, TFunctionRef<bool(const FContentStatement&)> Visit);

	// Splits at spaces and tabs outside "quotes" and (parentheses). False with the problem when a
	// quote or parenthesis is left open or a parenthesis closes that never opened.
	static bool SplitWords(const FString& Text, TArray<FString>& OutWords, FString& OutProblem);

	// Splits at Separator outside quotes and parentheses; each part is trimmed.
	static bool SplitOutside(const FString& Text, TCHAR Separator, TArray<FString>& OutParts, FString& OutProblem);

	// The index of the first Separator outside quotes and parentheses, or INDEX_NONE.
	static int32 FindOutside(const FString& Text, TCHAR Separator);

	// The first word (up to a space or tab) and the trimmed text after it.
	static void SplitFirstWord(const FString& Text, FString& OutWord, FString& OutRest);

	// "Name=Value" at the first '='; both sides trimmed. False when there is no '='.
	static bool SplitAssignment(const FString& Text, FString& OutName, FString& OutValue);

	// Letters, digits and '_', not starting with a digit.
	static bool IsIdentifier(const FString& Text);

	// A non-negative decimal integer without sign, small enough for int32.
	static bool ParseCount(const FString& Text, int32& OutValue);
};
