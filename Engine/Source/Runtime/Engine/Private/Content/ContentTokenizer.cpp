/*
 * Cuts content text into statements, words, parts and assignments. ForEachStatement walks the text
 * line by line with one reused statement, and SplitStatements collects copies from it. SplitWords,
 * SplitOutside and FindOutside pass each character they scan through FNestingState, which tells
 * them whether it lies outside quotes and parentheses. The remaining functions work on short
 * pieces and ignore nesting.
 */
#include "Content/ContentTokenizer.h"

namespace
{
	bool IsBlank(TCHAR Character)
	{
		return Character == TEXT(' ') || Character == TEXT('\t');
	}

	bool IsAsciiLetter(TCHAR Character)
	{
		return (Character >= TEXT('a') && Character <= TEXT('z')) || (Character >= TEXT('A') && Character <= TEXT('Z'));
	}

	bool IsAsciiDigit(TCHAR Character)
	{
		return Character >= TEXT('0') && Character <= TEXT('9');
	}

	// Follows quotes (with backslash escapes) and parenthesis depth through a text.
	struct FNestingState
	{
		bool bInQuotes = false;
		bool bEscaped = false;
		int32 Depth = 0;
		// Remembers a stray ')' for Problem, since Depth stays at 0 and would not show it.
		bool bClosedUnopened = false;

		// True when the character lies outside quotes and parentheses, before it changes the state.
		bool Step(TCHAR Character)
		{
			const bool bOutside = !bInQuotes && Depth == 0;
			if (bInQuotes)
			{
				// The character after a backslash is skipped, so an escaped quote does not end the
				// text and an escaped backslash does not escape what follows it.
				if (bEscaped)
				{
					bEscaped = false;
				}
				else if (Character == TEXT('\\'))
				{
					bEscaped = true;
				}
				else if (Character == TEXT('"'))
				{
					bInQuotes = false;
				}
				return false;
			}
			if (Character == TEXT('"'))
			{
				bInQuotes = true;
			}
			else if (Character == TEXT('('))
			{
				++Depth;
			}
			else if (Character == TEXT(')'))
			{
				if (Depth == 0)
				{
					bClosedUnopened = true;
				}
				else
				{
					--Depth;
				}
			}
			// Quotes and parentheses themselves never count as outside, so they cannot act as
			// separators. In "a (b c) d" only the blank before '(' and the one after ')' can
			// split.
			return bOutside && Character != TEXT('"') && Character != TEXT('(') && Character != TEXT(')');
		}

		// Meaningful only after the last character has gone through Step, since an open quote or
		// parenthesis may still be closed.
		bool Problem(FString& OutProblem) const
		{
			if (bClosedUnopened)
			{
				OutProblem = TEXT("')' without a matching '('");
				return true;
			}
			if (bInQuotes)
			{
				OutProblem = TEXT("a quote is not closed");
				return true;
			}
			if (Depth > 0)
			{
				OutProblem = TEXT("'(' without a matching ')'");
				return true;
			}
			return false;
		}
	};

	// Narrows [Start, End) to leave out the blanks at both ends.
	void TrimRange(const FString& Text, int32& Start, int32& End)
	{
		while (Start < End && IsBlank(Text[Start]))
		{
			++Start;
		}
		while (End > Start && IsBlank(Text[End - 1]))
		{
			--End;
		}
	}

	FString Trimmed(const FString& Text, int32 Start, int32 End)
	{
		TrimRange(Text, Start, End);
		return Text.Mid(Start, End - Start);
	}

	// Returns End when the range has no blank, so a lone word reaches to the end.
	int32 FindBlank(const FString& Text, int32 Start, int32 End)
	{
		while (Start < End && !IsBlank(Text[Start]))
		{
			++Start;
		}
		return Start;
	}

	// Fills Statement from the line [Start, End) and returns true, or false for a blank or comment
	// line. The parts are copied straight from the file's text into the statement's own storage.
	bool ReadStatement(const FString& Text, int32 Start, int32 End, int32 Line, FContentStatement& Statement)
	{
		TrimRange(Text, Start, End);
		// '#' starts a comment only as the first non-blank character of a line; further on it is
		// ordinary text.
		if (Start == End || Text[Start] == TEXT('#'))
		{
			return false;
		}
		const int32 WordEnd = FindBlank(Text, Start, End);
		// "Attach  Root" gives the keyword "Attach" and the rest "Root". For a lone keyword this
		// range is empty.
		int32 RestStart = WordEnd;
		int32 RestEnd = End;
		TrimRange(Text, RestStart, RestEnd);
		Statement.Line = Line;
		// Reset keeps the string's storage, which pays off because ForEachStatement passes the
		// same statement for each line.
		Statement.Keyword.Reset();
		Statement.Keyword.Append(*Text + Start, WordEnd - Start);
		Statement.Rest.Reset();
		Statement.Rest.Append(*Text + RestStart, RestEnd - RestStart);
		return true;
	}
}

TArray<FContentStatement> FContentTokenizer::SplitStatements(const FString& Text)
{
	TArray<FContentStatement> Statements;
	ForEachStatement(Text, [&Statements](const FContentStatement& Statement) {
		// The next line overwrites the visited statement, so a copy has to be stored.
		Statements.Add(Statement);
		return true;
	});
	return Statements;
}

bool FContentTokenizer::ForEachStatement(const FString& Text, TFunctionRef<bool(const FContentStatement&)> Visit)
{
	FContentStatement Statement;
	int32 LineStart = 0;
	int32 Line = 1;
	// Goes one step past the last character, so that a final line without a line break is still
	// read. bEnd is tested first below because there is no character to look at on that step.
	for (int32 Index = 0; Index <= Text.Len(); ++Index)
	{
		const bool bEnd = Index == Text.Len();
		if (bEnd || Text[Index] == TEXT('\n'))
		{
			int32 LineEnd = Index;
			// Leaves out the '\r' of a "\r\n" line end, which would otherwise stick to the last
			// word.
			if (LineEnd > LineStart && Text[LineEnd - 1] == TEXT('\r'))
			{
				--LineEnd;
			}
			// Visit sees neither blank nor comment lines. When it returns false, the walk stops
			// and that becomes the result.
			if (ReadStatement(Text, LineStart, LineEnd, Line, Statement) && !Visit(Statement))
			{
				return false;
			}
			LineStart = Index + 1;
			// Blank and comment lines are counted too, so the numbers in messages match the file.
			++Line;
		}
	}
	return true;
}

bool FContentTokenizer::SplitWords(const FString& Text, TArray<FString>& OutWords, FString& OutProblem)
{
	OutWords.Reset();
	FNestingState State;
	// A word is the run of characters between two blanks outside quotes and parentheses.
	int32 WordStart = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		// Step has to come first: with the tests swapped, non-blank characters would never reach
		// it and quotes would go unnoticed.
		if (State.Step(Character) && IsBlank(Character))
		{
			// Several blanks in a row give no empty words.
			if (Index > WordStart)
			{
				OutWords.Add(Text.Mid(WordStart, Index - WordStart));
			}
			WordStart = Index + 1;
		}
	}
	if (Text.Len() > WordStart)
	{
		OutWords.Add(Text.Mid(WordStart, Text.Len() - WordStart));
	}
	// The words found are in OutWords even when the nesting is broken and the result is false.
	return !State.Problem(OutProblem);
}

bool FContentTokenizer::SplitOutside(const FString& Text, TCHAR Separator, TArray<FString>& OutParts, FString& OutProblem)
{
	OutParts.Reset();
	FNestingState State;
	int32 PartStart = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (State.Step(Text[Index]) && Text[Index] == Separator)
		{
			OutParts.Add(Trimmed(Text, PartStart, Index));
			PartStart = Index + 1;
		}
	}
	// The last part is added even when empty: with ',' as separator, "a,b," gives three parts, and
	// an empty text gives one empty part.
	OutParts.Add(Trimmed(Text, PartStart, Text.Len()));
	return !State.Problem(OutProblem);
}

// Broken nesting is not reported here; a separator after an unclosed quote or parenthesis is
// simply not found.
int32 FContentTokenizer::FindOutside(const FString& Text, TCHAR Separator)
{
	FNestingState State;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (State.Step(Text[Index]) && Text[Index] == Separator)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FContentTokenizer::SplitFirstWord(const FString& Text, FString& OutWord, FString& OutRest)
{
	// The first blank ends the word, even inside quotes. Text that starts with a blank gives an
	// empty word.
	const int32 WordEnd = FindBlank(Text, 0, Text.Len());
	OutWord = Text.Mid(0, WordEnd);
	OutRest = Trimmed(Text, WordEnd, Text.Len());
}

bool FContentTokenizer::SplitAssignment(const FString& Text, FString& OutName, FString& OutValue)
{
	// The first '=' splits, so "A=B=C" gives "A" and "B=C". An empty name or value is still
	// accepted, so callers check the name themselves if it matters.
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (Text[Index] == TEXT('='))
		{
			OutName = Trimmed(Text, 0, Index);
			OutValue = Trimmed(Text, Index + 1, Text.Len());
			return true;
		}
	}
	return false;
}

bool FContentTokenizer::IsIdentifier(const FString& Text)
{
	// The empty test must come first, since Text[0] needs a character.
	if (Text.IsEmpty() || IsAsciiDigit(Text[0]))
	{
		return false;
	}
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (!IsAsciiLetter(Character) && !IsAsciiDigit(Character) && Character != TEXT('_'))
		{
			return false;
		}
	}
	return true;
}

bool FContentTokenizer::ParseCount(const FString& Text, int32& OutValue)
{
	constexpr int64 Largest = 2147483647;
	// 2147483647 has ten digits, so longer text is refused, leading zeros included. Ten digits
	// reach at most 9999999999, which fits in int64, so the sum below cannot overflow.
	if (Text.IsEmpty() || Text.Len() > 10)
	{
		return false;
	}
	int64 Value = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (!IsAsciiDigit(Text[Index]))
		{
			return false;
		}
		// "42" goes 0, 4, then 4 * 10 + 2 = 42. A sign is not a digit, so "-1" and "+1" are
		// refused above.
		Value = Value * 10 + (Text[Index] - TEXT('0'));
	}
	// 2147483647 passes and 2147483648 fails; on failure OutValue keeps its old value.
	if (Value > Largest)
	{
		return false;
	}
	OutValue = int32(Value);
	return true;
}
